// Fuzz target for the record layer. The input is a format text (first line),
// a list of item kinds (second line) and the bytes of a file (the rest). The
// bytes are split into records as a unit file would split them, read with
// the format into the items, and the items are then written back with the
// same format. Any outcome but a RecordError with a known class and number
// is a fault; so are records longer than 1024 characters, and a streamed
// split of the bytes that differs from the split of the bytes held whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "recordio/record_stream.h"
#include "text_record.h"

namespace {

using namespace recordio;

constexpr std::size_t kMaxItems = 64;
constexpr std::size_t kMaxRecordsOut = 2000;
constexpr double kMaxLiteralPasses = 1e6;

void require(bool condition) {
  if (!condition) std::abort();
}

// A compile or a transfer may stop with an error of its own stages, or with
// the end of file of the split records.
void checkError(const RecordError& e) {
  const ErrorCode* code = findErrorCode(e.errorClass(), e.number());
  require(code != nullptr);
  require(code->stage == ErrorStage::Compile || code->stage == ErrorStage::Transfer ||
          *code == errors::kFileOperationFailed);
  require(e.errorLine().rfind("*ERR* ", 0) == 0);
}

class SplitSource : public RecordSource {
 public:
  explicit SplitSource(std::string_view bytes) : bytes_(bytes) {}
  std::string_view nextRecord() override {
    const ScannedRecord record = scanTextRecord(bytes_, offset_);
    if (!record.found) throw RecordError(errors::kFileOperationFailed, "end of file");
    require(record.chars.size() <= kMaxRecordLength);
    require(record.next > offset_ || record.next == bytes_.size() || record.endMarkFollows);
    offset_ = record.next;
    ++count_;
    return record.chars;
  }
  RecordPlace place() const override { return {"", -1, static_cast<std::int64_t>(count_)}; }

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
  std::size_t count_ = 0;
};

struct OutputLimit {};

class CheckingSink : public RecordSink {
 public:
  void putRecord(std::string_view chars, bool) override {
    require(chars.size() <= kMaxRecordLength);
    if (++records_ > kMaxRecordsOut) throw OutputLimit{};
  }
  RecordPlace place() const override { return {"", -1, static_cast<std::int64_t>(records_ + 1)}; }

 private:
  std::size_t records_ = 0;
};

// A fixed format may repeat literals and record ends without bound (only
// the programs' own formats are written); keep the write half to formats
// whose walk stays short.
bool shortWalk(const FormatSpec& format) {
  std::vector<double> repeats{1.0};
  const auto& items = format.items();
  for (std::size_t i = 1; i < items.size(); ++i) {
    const EditItem& item = items[i];
    if (item.kind == EditKind::GroupStart) {
      if (item.plain) {
        i = item.partner;
        continue;
      }
      repeats.push_back(repeats.back() * item.repeat);
    } else if (item.kind == EditKind::GroupEnd) {
      if (repeats.size() > 1) repeats.pop_back();
    } else if (item.kind == EditKind::Literal || item.kind == EditKind::RecordEnd) {
      const double passes = repeats.back() * (item.kind == EditKind::RecordEnd ? item.count : 1);
      if (passes > kMaxLiteralPasses) return false;
    }
  }
  return true;
}

// The records of bytes read as a stream in buffers of bufferSize bytes are
// those of the bytes held whole.
void checkStreamedSplit(std::string_view bytes, std::size_t bufferSize) {
  std::size_t given = 0;
  RecordSplitter splitter(
      [&](char* buffer, std::size_t size) {
        const std::size_t n = std::min(size, bytes.size() - given);
        std::copy_n(bytes.data() + given, n, buffer);
        given += n;
        return n;
      },
      bufferSize);
  for (std::size_t offset = 0;;) {
    const ScannedRecord whole = scanTextRecord(bytes, offset);
    const RecordSplitter::Result streamed = splitter.next();
    if (!whole.found) {
      require(streamed == RecordSplitter::Result::noRecord);
      return;
    }
    require(streamed == RecordSplitter::Result::record && splitter.chars() == whole.chars);
    require(splitter.consumed() == whole.next);
    if (whole.endMarkFollows) {
      require(splitter.next() == RecordSplitter::Result::noRecord);
      return;
    }
    offset = whole.next;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t formatEnd = input.find('\n');
  if (formatEnd == std::string_view::npos) return 0;
  const std::string_view text = input.substr(0, formatEnd);
  std::string_view rest = input.substr(formatEnd + 1);
  const std::size_t kindsEnd = rest.find('\n');
  const std::string_view kinds = rest.substr(0, std::min(kindsEnd, rest.size()));
  const std::string_view fileBytes =
      kindsEnd == std::string_view::npos ? std::string_view() : rest.substr(kindsEnd + 1);
  checkStreamedSplit(fileBytes, 1 + size % 13);

  // The variables: 'i' an integer, 'r' a real, anything else a string of
  // (code mod 24) characters.
  std::vector<std::int32_t> integers;
  std::vector<float> reals;
  std::vector<std::string> strings;
  integers.reserve(kMaxItems);
  reals.reserve(kMaxItems);
  strings.reserve(kMaxItems);
  std::vector<InputItem> in;
  for (std::size_t i = 0; i < kinds.size() && i < kMaxItems; ++i) {
    if (kinds[i] == 'i')
      in.emplace_back(integers.emplace_back(0));
    else if (kinds[i] == 'r')
      in.emplace_back(reals.emplace_back(0.0f));
    else
      in.emplace_back(
          std::span<char>(strings.emplace_back(static_cast<unsigned char>(kinds[i]) % 24, '.')));
  }

  try {
    const FormatSpec format = FormatSpec::compile(text, FormatOrigin::RunTime);
    SplitSource source(fileBytes);
    readFormatted(source, format, in);
  } catch (const RecordError& e) {
    checkError(e);
  }

  try {
    const FormatSpec format = FormatSpec::compile(text, FormatOrigin::Fixed);
    if (!shortWalk(format)) return 0;
    std::vector<OutputItem> out;
    std::size_t ii = 0, ri = 0, si = 0;
    for (std::size_t i = 0; i < kinds.size() && i < kMaxItems; ++i) {
      if (kinds[i] == 'i')
        out.emplace_back(integers[ii++]);
      else if (kinds[i] == 'r')
        out.emplace_back(reals[ri++]);
      else
        out.emplace_back(std::string_view(strings[si++]));
    }
    CheckingSink sink;
    writeFormatted(sink, format, out);
  } catch (const RecordError& e) {
    checkError(e);
  } catch (const OutputLimit&) {
  }
  return 0;
}
