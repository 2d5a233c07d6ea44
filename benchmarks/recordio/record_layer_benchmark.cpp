// Costs of the record layer on the paths the programs take once per case or
// pattern: compiling the user's run-time format (and reusing it while the
// text is unchanged), reading one data record with it, and writing a report
// record of fifty integer fields and a real field.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "recordio/recordio.h"

namespace {

using namespace recordio;

// A data format as tessam builds it: two blanks after every second
// character, padded with blanks to 160 characters.
std::string spreadFormat(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (i % 2 == 1) out += "  ";
  }
  out.resize(160, ' ');
  return out;
}

const std::string kDataFormat = spreadFormat("(1X,20(I2),2X,F5.2)");

class OneRecord : public RecordSource {
 public:
  explicit OneRecord(std::string record) : record_(std::move(record)) {}
  std::string_view nextRecord() override { return record_; }
  RecordPlace place() const override { return {}; }

 private:
  std::string record_;
};

class NullSink : public RecordSink {
 public:
  void putRecord(std::string_view chars, bool) override { benchmark::DoNotOptimize(chars.data()); }
  RecordPlace place() const override { return {}; }
};

void CompileRunTimeFormat(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatSpec::compile(kDataFormat, FormatOrigin::RunTime));
}
BENCHMARK(CompileRunTimeFormat);

void ReuseRunTimeFormat(benchmark::State& state) {
  RuntimeFormat format;
  for (auto _ : state) benchmark::DoNotOptimize(&format.compiled(kDataFormat));
}
BENCHMARK(ReuseRunTimeFormat);

void ReadDataRecord(benchmark::State& state) {
  RuntimeFormat format;
  OneRecord source("  1 0 1 1-1 0 1 0 0 1 1 1 0 1 0 0 1 1 0 1   2.50");
  std::vector<std::int32_t> codes(20);
  float weight = 0;
  std::vector<InputItem> items(codes.begin(), codes.end());
  items.emplace_back(weight);
  for (auto _ : state) readFormatted(source, format.compiled(kDataFormat), items);
}
BENCHMARK(ReadDataRecord);

void WriteReportRecord(benchmark::State& state) {
  const FormatSpec format = FormatSpec::compile("(1X,50I6,F10.4)");
  std::vector<OutputItem> items;
  for (std::int32_t i = 0; i < 50; ++i) items.emplace_back(i * 37);
  items.emplace_back(0.1234567f);
  NullSink sink;
  for (auto _ : state) writeFormatted(sink, format, items);
}
BENCHMARK(WriteReportRecord);

void WriteFixedField(benchmark::State& state) {
  const FormatSpec format = FormatSpec::compile("(F10.4)");
  NullSink sink;
  float value = 1234.56789f;
  for (auto _ : state) writeFormatted(sink, format, {value});
}
BENCHMARK(WriteFixedField);

}  // namespace
