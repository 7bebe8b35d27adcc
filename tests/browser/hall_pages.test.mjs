// The generated pages as a hall screen shows them: Debian's Chromium, driven by playwright-core, on a demo
// competition served on loopback, either by a small test server (--server=test) or by wexplakard-cli serve
// (--server=wexplakard). Timers run on Playwright's fake clock, so a minute of page change takes no minute.
//
//   node hall_pages.test.mjs --cli=PATH/wexplakard-cli [--server=test|wexplakard]
//
// Exit status 77 (skipped) only when Chromium is not installed.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const options = Object.fromEntries(
  process.argv.slice(2).map((a) => a.replace(/^--/, '').split('=')).map(([k, ...v]) => [k, v.join('=')]));
const chromiumPath = process.env.WEX_CHROMIUM ?? '/usr/bin/chromium';
const cliPath = options.cli;
const serverKind = options.server ?? 'test';

if (!fs.existsSync(chromiumPath)) {
  console.log(`SKIPPED: no Chromium at ${chromiumPath} (install Debian's chromium: .ci/install-packages)`);
  process.exit(77);
}
if (!cliPath || !fs.existsSync(cliPath)) {
  console.error(`--cli=PATH must name the built wexplakard-cli (got ${cliPath})`);
  process.exit(2);
}
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.error('playwright-core is missing: run .ci/install-packages (npm ci in tests/browser)');
  process.exit(1);
}

// The whole suite ends within four minutes, whatever hangs.
const watchdog = setTimeout(() => {
  console.error('The browser suite took longer than four minutes; stopped.');
  cleanUp();
  process.exit(1);
}, 240_000);
watchdog.unref();

const epoch = 1796799909;  // 9 December 2026, 7:05:09 UTC: footers read 7:05
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'wex-browser-'));
const demo = path.join(scratch, 'demo');
const output = path.join(demo, 'ausgabe');
let serverProcess;
let testServer;
let context;
let base;

function cleanUp() {
  if (serverProcess && serverProcess.exitCode === null) serverProcess.kill('SIGTERM');
  testServer?.close();
  fs.rmSync(scratch, { recursive: true, force: true });
}
process.on('exit', cleanUp);

function cli(args, cwd, secondsAfterEpoch = 0) {
  const run = spawnSync(cliPath, args, {
    cwd,
    env: { ...process.env, SOURCE_DATE_EPOCH: String(epoch + secondsAfterEpoch) },
    encoding: 'utf8',
    timeout: 60_000,
  });
  assert.equal(run.status, 0, `wexplakard-cli ${args.join(' ')}: ${run.stderr}`);
  return run;
}

// The test server: the files directly in the folder, with the charsets of the page server.
function contentType(name) {
  const types = { html: 'text/html; charset=utf-8', txt: 'text/plain; charset=windows-1252',
                  css: 'text/css; charset=windows-1252', js: 'text/javascript; charset=windows-1252',
                  png: 'image/png' };
  return types[name.split('.').pop().toLowerCase()] ?? 'application/octet-stream';
}

function startTestServer(folder) {
  testServer = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname.slice(1));
    const file = path.join(folder, name);
    if (!name || name.includes('/') || name.includes('\\') || name.startsWith('.') ||
        !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': contentType(name), 'Cache-Control': 'no-cache' });
    res.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => testServer.listen(0, '127.0.0.1', () => resolve(testServer.address().port)));
}

function startWexplakardServer() {
  serverProcess = spawn(cliPath, ['serve', '--port', '0', '--bind', '127.0.0.1'], { cwd: demo });
  return new Promise((resolve, reject) => {
    let shown = '';
    const timer = setTimeout(() => reject(new Error(`wexplakard-cli serve did not start: ${shown}`)), 10_000);
    serverProcess.stdout.on('data', (chunk) => {
      shown += chunk;
      const m = shown.match(/http:\/\/127\.0\.0\.1:(\d+)\/WexIndex\.html/);
      if (m) {
        clearTimeout(timer);
        resolve(Number(m[1]));
      }
    });
    serverProcess.stderr.on('data', (chunk) => { shown += chunk; });
    serverProcess.on('exit', (code) => reject(new Error(`wexplakard-cli serve ended (${code}): ${shown}`)));
  });
}

before(async () => {
  cli(['demo', 'demo'], scratch);
  cli(['generate'], demo);
  const port = serverKind === 'wexplakard' ? await startWexplakardServer() : await startTestServer(output);
  base = `http://127.0.0.1:${port}/`;
  const userDataDir = path.join(scratch, 'chromium-profile');
  fs.mkdirSync(userDataDir);
  context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath,
    headless: true,
    viewport: { width: 1280, height: 720 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  // The page clocks stand still unless the tests move them.
  const start = new Date(epoch * 1000);
  await context.clock.install({ time: start });
  await context.clock.pauseAt(new Date(start.getTime() + 1000));
});

after(async () => {
  await context?.close();
  if (serverProcess && serverProcess.exitCode === null) {
    const ended = new Promise((resolve) => serverProcess.on('exit', resolve));
    serverProcess.kill('SIGTERM');
    await ended;
  }
  cleanUp();
});

// A fresh tab that records script errors and console errors (the browser's own favicon request aside).
async function openPage(name) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`script error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.location().url.endsWith('/favicon.ico')) problems.push(`console: ${m.text()}`);
  });
  await page.goto(base + name);
  return { page, problems };
}

const htmlPages = () => fs.readdirSync(output).filter((f) => f.endsWith('.html')).sort();
const shownName = (page) => decodeURIComponent(new URL(page.url()).pathname.slice(1));

// Waits in real time, at most timeoutMs, until condition() holds.
async function until(condition, what, timeoutMs = 10_000) {
  const end = Date.now() + timeoutMs;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error(`gave up waiting: ${what}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// The page script polls the refresh counter at load and then every five seconds; each answer, good or bad,
// schedules the next poll anew. So a poll is done when the page's "refresher" timer has changed.
const refresher = (page) => page.evaluate(() => (typeof timers === 'object' ? timers.refresher : undefined));

async function firstPollAnswered(page) {
  await until(async () => (await refresher(page)) !== undefined, 'the first poll at load');
}

async function poll(page) {
  const before = await refresher(page);
  await context.clock.runFor(5000);
  await until(async () => (await refresher(page)) !== before, 'the next poll scheduled after an answer');
}

test('every page loads without script errors, with the style sheet and its umlauts', async () => {
  const pages = htmlPages();
  assert.deepEqual(pages, ['WexErg1.html', 'WexErg2.html', 'WexErg3.html', 'WexErg4.html', 'WexErg5.html',
                           'WexErg6.html', 'WexErg7.html', 'WexErg8.html', 'WexIndex.html', 'groebenfalter.html']);
  for (const name of pages) {
    const { page, problems } = await openPage(name);
    const look = await page.evaluate(() => ({
      background: getComputedStyle(document.body).backgroundColor,
      heading: document.querySelector('h1')?.textContent.trim(),
      text: document.body.innerText,
      script: typeof onLoad,
    }));
    assert.deepEqual(problems, [], name);
    assert.equal(look.background, 'rgb(136, 201, 136)', `${name}: the style sheet's background`);
    assert.ok(!look.text.includes('\uFFFD'), `${name}: a character was not decoded`);
    if (name !== 'groebenfalter.html') {
      assert.equal(look.heading, 'Schützengesellschaft Edelweiß Oberau', name);
      assert.equal(look.script, 'function', `${name}: the page script`);
    }
    await page.close();
  }
  // The text list arrives in its own code page.
  const { page } = await openPage('WexErg9.txt');
  const text = await page.evaluate(() => document.body.innerText);
  assert.ok(text.startsWith('Schützengesellschaft Edelweiß Oberau\n'), text.slice(0, 80));
  assert.ok(text.includes('Böllerschützen Au'), 'a home team');
  await page.close();
});

test('the chain visits every marked HTML page and returns to the index, never a text page', async () => {
  const { page, problems } = await openPage('WexIndex.html');
  const visited = [];
  for (let step = 0; step < 12 && (visited.length === 0 || visited.at(-1) !== 'WexIndex.html'); ++step) {
    const from = page.url();
    const next = (await page.evaluate(() => folgeseite)).trim();
    const timeout = await page.evaluate(() => nextPageTimeout);
    assert.equal(timeout, 60_000, 'a change time of one minute');
    await context.clock.runFor(timeout);
    await until(() => page.url() !== from, `the page change from ${from}`);
    await page.waitForLoadState('load');
    assert.equal(shownName(page), next, `the page after ${from} is its folgeseite`);
    visited.push(shownName(page));
  }
  assert.deepEqual(visited, ['WexErg1.html', 'WexErg2.html', 'WexErg3.html', 'WexErg4.html', 'WexErg5.html',
                             'WexErg6.html', 'WexErg7.html', 'WexErg8.html', 'WexIndex.html']);
  assert.deepEqual(problems, []);
  await page.close();
});

// Opens the page with its page change stopped, and a marker that a reload in place would remove.
async function openMarkedPage(name) {
  const opened = await openPage(name);
  await opened.page.evaluate(() => {
    clearTimer('nextPage');
    document.body.insertAdjacentHTML('beforeend', '<p id="marker">vor dem Neuladen</p>');
  });
  const pageRequests = [];
  opened.page.on('request', (r) => { if (r.url() === base + name) pageRequests.push(r.url()); });
  return { ...opened, pageRequests };
}
const footer = (page) => page.evaluate(() => document.querySelector('h5')?.textContent ?? '');
const hasMarker = (page) => page.evaluate(() => document.getElementById('marker') !== null);

test('a new generation reloads an open page in place, an unchanged counter never does', async () => {
  const { page, problems, pageRequests } = await openMarkedPage('WexErg3.html');
  await firstPollAnswered(page);
  assert.match(await footer(page), /9\.12\.2026,\s+7:05/);
  for (let i = 0; i < 4; ++i) await poll(page);
  assert.deepEqual(pageRequests, [], 'no reload while the counter stays');
  assert.ok(await hasMarker(page));

  cli(['generate'], demo, 3600);  // an hour later: the footers read 8:05
  for (let i = 0; i < 3 && (await hasMarker(page)); ++i) await poll(page);
  await until(async () => /8:05/.test(await footer(page)), 'the new footer');
  assert.equal(await hasMarker(page), false);
  assert.equal(shownName(page), 'WexErg3.html', 'reloaded in place, not navigated');
  assert.equal(pageRequests.length, 1);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a failed poll does not end the polling', async () => {
  const { page, pageRequests } = await openMarkedPage('WexErg5.html');
  await firstPollAnswered(page);
  let refused = 0;
  await page.route('**/Refreshindex.txt', (route) => {
    ++refused;
    return route.fulfill({ status: 503, body: 'busy' });
  });
  await poll(page);
  assert.equal(refused, 1);
  await page.unroute('**/Refreshindex.txt');

  cli(['generate'], demo, 7200);
  for (let i = 0; i < 3 && (await hasMarker(page)); ++i) await poll(page);
  await until(async () => /9:05/.test(await footer(page)), 'the new footer after a failed poll');
  assert.equal(pageRequests.length, 1);
  await page.close();
});

test('a long page scrolls down to its end and back up', async () => {
  const { page, problems } = await openPage('WexErg1.html');
  await page.evaluate(() => clearTimer('nextPage'));
  // The pages are in quirks mode: the body scrolls, and its client height is the window's.
  const bottom = await page.evaluate(
    () => document.scrollingElement.scrollHeight - document.scrollingElement.clientHeight);
  assert.ok(bottom > 1000, `the list is longer than the screen (${bottom} pixels more)`);
  const state = () => page.evaluate(() => ({ y: window.scrollY, step: scrollStep }));
  await context.clock.runFor(2900);
  assert.deepEqual(await state(), { y: 0, step: 1 }, 'three seconds of rest first');
  // The script turns at the end of the page (its step becomes negative) and again at the top.
  let turnedAt;
  let now;
  for (let i = 0; i < 400; ++i) {
    await context.clock.runFor(1000);
    now = await state();
    if (turnedAt === undefined && now.step < 0) turnedAt = now.y;
    if (turnedAt !== undefined && now.step > 0) break;
  }
  assert.ok(turnedAt !== undefined && turnedAt > bottom - 60, `turned at the end (${turnedAt} of ${bottom})`);
  assert.ok(now.step > 0 && now.y < 60, `turned again at the top (${now.y})`);
  assert.deepEqual(problems, []);
  await page.close();
});

// WCAG contrast ratio of two computed colours "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (rgb) => {
    const [r, g, bl] = rgb.match(/\d+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test('the hall style sheet: large type, distinct high-contrast rows across a 1920 x 1080 screen',
     { skip: serverKind !== 'test' && 'opened as files, so once is enough' }, async () => {
  cli(['demo', '--hall', 'halle'], scratch);
  const hall = path.join(scratch, 'halle');
  cli(['generate'], hall);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1920, height: 1080 });
  for (const name of ['WexErg3.html', 'WexErg7.html', 'WexIndex.html']) {
    await page.goto(`file://${path.join(hall, 'ausgabe', name)}`);
    const look = await page.evaluate(() => {
      const style = (selector) => {
        const element = document.querySelector(selector);
        const s = getComputedStyle(element);
        return { size: parseFloat(s.fontSize), color: s.color, background: s.backgroundColor };
      };
      return {
        hell: document.querySelector('td.hell') ? style('td.hell') : undefined,
        dunkel: style('td.dunkel'),
        head: document.querySelector('td.head') ? style('td.head') : undefined,
        tableWidth: document.querySelector('table').getBoundingClientRect().width,
        buttonsShown: [...document.querySelectorAll('input.meinbutton')].some((b) => b.offsetParent !== null),
      };
    });
    assert.equal(look.buttonsShown, false, `${name}: buttons hidden`);
    assert.ok(look.tableWidth > 1800, `${name}: the table across the screen (${look.tableWidth} pixels)`);
    for (const row of [look.hell, look.dunkel, look.head].filter(Boolean)) {
      assert.ok(row.size >= 30, `${name}: at least twice the standard 15 pixels (${row.size})`);
      assert.ok(contrast(row.color, row.background) >= 7, `${name}: contrast ${row.color} on ${row.background}`);
    }
    if (look.hell) {
      assert.ok(contrast(look.hell.background, look.dunkel.background) >= 1.3, `${name}: rows clearly distinct`);
    }
  }
  await page.close();
});
