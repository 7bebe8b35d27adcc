// Start values and the program configuration file WexPlakard.kfg.
#include "core/actionlist/configuration.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "support/bytes.hpp"
#include "support/fakes.hpp"

namespace wex {
namespace {

namespace fs = std::filesystem;

// The listed defaults written over the given record image, by their file offsets.
std::string WithDefaults(std::string bytes, const std::string& startDirectory) {
  // The identification the reader checks; a file with any other text here is still copied into the
  // record, but the read returns false.
  test::PutText(bytes, 0, "WexPlakard_CnfDat_V0505");
  // Offset 156 is timer_sekunden, with the default 60 written as a four-byte integer.
  test::PutInt(bytes, 156, 60, 4);
  // The start directory is written into two fields, at 160 and at 668.
  test::PutText(bytes, 160, startDirectory);
  test::PutText(bytes, 668, startDirectory);
  test::PutText(bytes, 1168, "WexIndex.html");
  bytes[1268] = 0;
  bytes[1269] = 1;
  test::PutText(bytes, 1270, "");
  // Bytes 1724 to 1727 hold wechselzeit and are not written by the defaults, so a value read from
  // a file survives there, as the foreign-file test shows with 7.
  bytes[1720] = 0;
  bytes[1780] = 0;
  test::PutText(bytes, 1728, "Plakard 1");
  return bytes;
}

// SetStartValues sets its fields whatever they held before: the counter goes from 17 back to 1,
// and the force flag goes from false to true.
TEST(start_values, files_lie_in_the_start_directory_and_the_counters_start_at_one) {
  _intdat intdat;
  intdat.generierungszaehler = 17;
  intdat.generierung_erzwingen = false;
  SetStartValues(intdat, "/srv/wex");

  EXPECT_EQ(intdat.startverzeichnis, "/srv/wex");
  // The file names are joined onto the given start directory with the platform's path joining.
  EXPECT_EQ(intdat.konfigurationsdatei, platform::JoinPath("/srv/wex", "WexPlakard.kfg"));
  EXPECT_EQ(intdat.hilfedatei, platform::JoinPath("/srv/wex", "WexPlakard.chm"));
  EXPECT_EQ(intdat.letzte_liste, platform::JoinPath("/srv/wex", "Plakard.plk"));
  EXPECT_EQ(intdat.listenkennung, "Aktionliste für WexPlakard.exe von Gröbenfalter V0505"_w);
  EXPECT_EQ(intdat.scriptdatei, "Plakard.js");
  EXPECT_EQ(intdat.refreshdatei, "Refreshindex.txt");
  EXPECT_EQ(intdat.infoseite, "groebenfalter.html");
  EXPECT_EQ(intdat.datenbankdatei, "tarvisco.db");
  EXPECT_EQ(intdat.protokolldatei, "TlnProtokoll.csv");
  EXPECT_EQ(intdat.generierungszaehler, 1);
  EXPECT_TRUE(intdat.generierung_erzwingen);
}

TEST(configuration, missing_file_gets_the_defaults_and_is_written_with_2932_bytes) {
  test::TempDir dir;
  _intdat intdat;
  SetStartValues(intdat, dir.str());
  _cnfdat cnf{};

  // With no file, the read returns false and the record stays all zero.
  EXPECT_FALSE(ReadConfiguration(cnf, intdat.konfigurationsdatei));
  EXPECT_EQ(test::Bytes(cnf), std::string(sizeof cnf, '\0'));
  // Only the offsets that WithDefaults lists change; every other byte stays zero.
  ApplyConfigurationDefaults(cnf, intdat);
  EXPECT_EQ(test::Bytes(cnf), WithDefaults(std::string(sizeof cnf, '\0'), dir.str()));

  ASSERT_TRUE(WriteConfiguration(cnf, intdat.konfigurationsdatei));
  EXPECT_EQ(test::ReadAll(intdat.konfigurationsdatei), test::Bytes(cnf));
  // The record is written as one image of 2932 bytes.
  EXPECT_EQ(fs::file_size(intdat.konfigurationsdatei), 2932u);
}

TEST(configuration, foreign_kennung_leaves_the_file_bytes_in_every_field_without_default) {
  test::TempDir dir;
  _intdat intdat;
  SetStartValues(intdat, dir.str());
  std::string file = test::PatternBytes(sizeof(_cnfdat), 3);
  // V0404 in place of V0505 makes the file foreign.
  test::PutText(file, 0, "WexPlakard_CnfDat_V0404");
  test::PutText(file, 1840, "schuetzenmeister");  // upload_benutzer
  test::PutText(file, 1900, "ftp.example.org");   // upload_server
  test::PutInt(file, 1724, 7, 4);                 // wechselzeit
  file[2430] = 1;                                 // upload_aktiv
  test::WriteAll(dir / "WexPlakard.kfg", file);

  _cnfdat cnf{};
  // The read returns false, yet every byte of the file has been copied into the record.
  EXPECT_FALSE(ReadConfiguration(cnf, intdat.konfigurationsdatei));
  EXPECT_EQ(test::Bytes(cnf), file);
  ApplyConfigurationDefaults(cnf, intdat);
  // The defaults then replace only their own offsets; the user name, the server, the change time
  // and the upload flag keep the values from the file.
  EXPECT_EQ(test::Bytes(cnf), WithDefaults(file, dir.str()));
  EXPECT_EQ(std::string(cnf.upload_benutzer), "schuetzenmeister");
  EXPECT_EQ(cnf.wechselzeit, 7);
  EXPECT_EQ(cnf.upload_aktiv, 1);
}

TEST(configuration, short_file_fills_only_its_leading_bytes_and_extra_bytes_are_ignored) {
  test::TempDir dir;
  const auto path = (dir / "WexPlakard.kfg").string();
  const std::string before = test::PatternBytes(sizeof(_cnfdat), 11);

  std::string shortFile = test::PatternBytes(200, 5);
  test::PutText(shortFile, 0, "WexPlakard_CnfDat_V0505");
  test::WriteAll(path, shortFile);
  _cnfdat cnf;
  // The record starts out as a different pattern, so the bytes the read leaves alone can be told
  // apart from the bytes it read.
  std::memcpy(&cnf, before.data(), sizeof cnf);
  EXPECT_TRUE(ReadConfiguration(cnf, path));
  // A 200-byte file with the right identification is accepted: bytes 0 to 199 come from the file,
  // and bytes from 200 on keep their previous values.
  EXPECT_EQ(test::Bytes(cnf), shortFile + before.substr(200));

  std::string longFile = test::PatternBytes(sizeof(_cnfdat) + 100, 9);
  test::PutText(longFile, 0, "WexPlakard_CnfDat_V0505");
  test::WriteAll(path, longFile);
  EXPECT_TRUE(ReadConfiguration(cnf, path));
  // The file is 100 bytes longer than the record; only its leading sizeof(_cnfdat) bytes are used.
  EXPECT_EQ(test::Bytes(cnf), longFile.substr(0, sizeof cnf));
}

TEST(configuration, round_trip_keeps_every_byte_including_the_uninterpreted_ones) {
  test::TempDir dir;
  const auto path = (dir / "WexPlakard.kfg").string();
  std::string image = test::PatternBytes(sizeof(_cnfdat), 1);
  test::PutText(image, 0, "WexPlakard_CnfDat_V0505");
  test::PutInt(image, 156, 300, 4);
  _cnfdat written;
  std::memcpy(&written, image.data(), sizeof written);

  ASSERT_TRUE(WriteConfiguration(written, path));
  EXPECT_EQ(test::ReadAll(path), image);
  _cnfdat read{};
  EXPECT_TRUE(ReadConfiguration(read, path));
  EXPECT_EQ(test::Bytes(read), image);
  EXPECT_EQ(read.timer_sekunden, 300);  // seconds: the settings dialog shows 5 minutes
}

TEST(configuration, read_only_file_is_made_writable_and_overwritten) {
  test::TempDir dir;
  const auto path = dir / "WexPlakard.kfg";
  test::WriteAll(path, "old");
  // The file is read-only for everyone; after the write, its owner may write to it again.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  _cnfdat cnf{};
  _intdat intdat;
  SetStartValues(intdat, dir.str());
  ApplyConfigurationDefaults(cnf, intdat);

  ASSERT_TRUE(WriteConfiguration(cnf, path.string()));
  EXPECT_EQ(test::ReadAll(path), test::Bytes(cnf));
  EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST(configuration, file_that_cannot_be_written_returns_false) {
  test::TempDir dir;
  const _cnfdat cnf{};
  EXPECT_FALSE(WriteConfiguration(cnf, (dir / "missing" / "WexPlakard.kfg").string()));
  // A folder carrying the file's name can be neither written nor read as the configuration.
  fs::create_directory(dir / "folder.kfg");
  EXPECT_FALSE(WriteConfiguration(cnf, (dir / "folder.kfg").string()));
  _cnfdat read{};
  EXPECT_FALSE(ReadConfiguration(read, (dir / "folder.kfg").string()));
}

TEST(configuration, user_texts_are_cut_to_their_field_with_the_nul_inside) {
  _cnfdat cnf{};
  cnf.seitenkette = 1;
  cnf.upload_verzeichnis[0] = 'x';
  // Each setter keeps at most the field size minus one characters and puts the NUL inside the
  // field: 80 title characters become 49, 40 user characters become 29 and 600 path characters
  // become 499.
  SetProgramTitle(cnf, std::string(80, 'T'));
  SetUploadAccount(cnf, std::string(40, 'u'), "geheim", std::string(30, 's'));
  SetOutputFolder(cnf, std::string(600, 'o'));

  EXPECT_EQ(std::string(cnf.programmtitel), std::string(49, 'T'));
  EXPECT_EQ(cnf.seitenkette, 1);  // the byte after the field is untouched
  EXPECT_EQ(std::string(cnf.upload_benutzer), std::string(29, 'u'));
  EXPECT_EQ(std::string(cnf.upload_passwort), "geheim");
  EXPECT_EQ(std::string(cnf.upload_server), std::string(29, 's'));
  // SetUploadAccount sets only the user, the password and the server; the folder field keeps its
  // x.
  EXPECT_EQ(cnf.upload_verzeichnis[0], 'x');
  EXPECT_EQ(std::string(cnf.ausgabepfad), std::string(499, 'o'));
  // SetOutputFolder leaves indexdatei untouched.
  EXPECT_EQ(cnf.indexdatei[0], '\0');
}

}  // namespace
}  // namespace wex
