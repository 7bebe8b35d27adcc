// Writing the pages of a run on a thread of their own while the next list is computed.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace wex {

// Writes files one after the other, in the order they are handed over, on a thread of its own: putting a
// page in place can wait for the disk (the replaced file's blocks are freed), and meanwhile the caller
// computes the next list. At most one page waits while another is written, so that no more than two
// pages are held at a time.
class PageWriter {
 public:
  PageWriter();
  PageWriter(const PageWriter&) = delete;
  PageWriter& operator=(const PageWriter&) = delete;
  ~PageWriter();  // waits for every page handed over

  // Hands over a page to write as WriteTextFile does; waits while an earlier page still waits.
  void Write(std::string file, std::string text);

  // Waits until every page handed over is written; the number of pages that could not be written.
  int Finish();

 private:
  struct Page {
    std::string file;
    std::string text;
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Page> waiting_;
  bool finishing_ = false;
  int failures_ = 0;
  std::thread thread_;  // last: starts when everything it uses is ready
};

}  // namespace wex
