// Writing the pages of a run on a thread of their own.
#include "core/output/page_writer.hpp"

#include <utility>

#include "core/output/frame.hpp"

namespace wex {

PageWriter::PageWriter() : thread_([this] { Run(); }) {}

PageWriter::~PageWriter() { Finish(); }

void PageWriter::Write(std::string file, std::string text) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_; });
  waiting_ = Page{std::move(file), std::move(text)};
  changed_.notify_all();
}

int PageWriter::Finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  return failures_;
}

void PageWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || finishing_; });
    if (!waiting_) return;  // finishing, and every page is written
    Page page = std::move(*waiting_);
    waiting_.reset();
    changed_.notify_all();
    lock.unlock();
    bool written = false;
    try {
      written = WriteTextFile(page.file, page.text);
    } catch (...) {  // out of memory, say: the page counts as not written
    }
    page = Page{};  // the page's memory goes back before the next is taken
    lock.lock();
    if (!written) ++failures_;
  }
}

}  // namespace wex
