// Records held in memory for driving formatted READ and WRITE in tests.
#pragma once

#include <string>
#include <vector>

#include "recordio/record_error.h"
#include "recordio/record_stream.h"

namespace recordio::testing {

class MemorySource : public RecordSource {
 public:
  explicit MemorySource(std::vector<std::string> records) : records_(std::move(records)) {}
  std::string_view nextRecord() override {
    if (next_ >= records_.size()) throw RecordError(errors::kFileOperationFailed, "end of file");
    return records_[next_++];
  }
  RecordPlace place() const override { return {"", -1, static_cast<std::int64_t>(next_)}; }
  std::size_t recordsRead() const { return next_; }

 private:
  std::vector<std::string> records_;
  std::size_t next_ = 0;
};

class MemorySink : public RecordSink {
 public:
  void putRecord(std::string_view chars, bool lineEnd) override {
    records.emplace_back(chars);
    lineEnds.push_back(lineEnd);
  }
  RecordPlace place() const override {
    return {"", -1, static_cast<std::int64_t>(records.size() + 1)};
  }

  std::vector<std::string> records;
  std::vector<bool> lineEnds;
};

}  // namespace recordio::testing
