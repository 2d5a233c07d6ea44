// The units of a run and the READ and WRITE statements on them: each unit
// file is adapted to the record source and sink that formatted transfer uses.
#include "recordio/unit_table.h"

#include "file_name_resolution.h"
#include "recordio/record_error.h"
#include "recordio/record_stream.h"
#include "unit_file.h"

namespace recordio {

namespace {

constexpr int kUnitCount = 1000;

class UnitSource final : public RecordSource {
 public:
  explicit UnitSource(UnitFile& file) : file_(file) {}
  std::string_view nextRecord() override { return file_.readRecord(); }
  RecordPlace place() const override {
    return {file_.name(), file_.number(), file_.recordCounter() - 1};
  }

 private:
  UnitFile& file_;
};

class UnitSink final : public RecordSink {
 public:
  explicit UnitSink(UnitFile& file) : file_(file) {}
  void putRecord(std::string_view chars, bool lineEnd) override {
    file_.writeRecord(chars, lineEnd);
  }
  RecordPlace place() const override {
    return {file_.name(), file_.number(), file_.recordCounter()};
  }

 private:
  UnitFile& file_;
};

[[noreturn]] void badUnit(int number, const std::string& why) {
  ErrorFacts facts;
  facts.unit = number;
  throw RecordError(errors::kFileOperationFailed,
                    "bad operation: unit " + std::to_string(number) + " " + why, std::move(facts));
}

}  // namespace

UnitTable::UnitTable() = default;

UnitTable::~UnitTable() { closeAfterError(); }

void UnitTable::connect(int unit, const std::string& fileName, FileUpdate update) {
  if (unit < 0 || unit >= kUnitCount) badUnit(unit, "is outside 0..999");
  const ResolvedName resolved = resolveFileName(fileName);
  if (!resolved.path) {
    std::string message =
        "file " + fileName + " does not exist (unit " + std::to_string(unit) + ")";
    if (resolved.caseMatches > 1)
      message += "; " + std::to_string(resolved.caseMatches) + " files match it ignoring case";
    ErrorFacts facts;
    facts.file = fileName;
    facts.unit = unit;
    throw RecordError(errors::kFileMissing, message, std::move(facts));
  }
  units_[unit] = std::make_unique<UnitFile>(unit, fileName, *resolved.path, update);
}

void UnitTable::connect(std::span<const UnitAssignment> assignments) {
  for (const UnitAssignment& assignment : assignments) {
    connect(assignment.unit, assignment.fileName, assignment.update);
  }
}

UnitFile& UnitTable::unit(int number) {
  if (number < 0 || number >= kUnitCount) badUnit(number, "is outside 0..999");
  if (!units_[number]) badUnit(number, "is not connected");
  return *units_[number];
}

void UnitTable::read(int unit, const FormatSpec& format, std::span<const InputItem> items,
                     ReadObserver* observer) {
  UnitSource source(this->unit(unit));
  readFormatted(source, format, items, observer);
}

void UnitTable::write(int unit, const FormatSpec& format, std::span<const OutputItem> items) {
  UnitSink sink(this->unit(unit));
  writeFormatted(sink, format, items);
}

void UnitTable::rewind(int unit) { this->unit(unit).rewind(); }

void UnitTable::openForReading(std::initializer_list<int> units) {
  for (int number : units) unit(number).openForReading();
}

void UnitTable::commitReplacements(std::initializer_list<int> unitsInOrder) {
  for (int number : unitsInOrder) unit(number).flushToDisk();
  UnitFile& last = unit(*(unitsInOrder.end() - 1));
  // Until the last file is in place, a reader finds it empty and refuses
  // the set, wherever the renames stop (a kill, a power cut).
  if (unitsInOrder.size() > 1) last.emptyUntilReplaced();
  for (int number : unitsInOrder) {
    try {
      unit(number).moveReplacement();
      unit(number).flushFolder();
    } catch (const RecordError&) {
      last.empty();
      throw;
    }
  }
}

void UnitTable::closeAll() {
  int failure = 0;
  std::string failedName;
  int failedNumber = 0;
  for (auto& file : units_) {
    if (!file) continue;
    if (const int error = file->close(); error != 0 && failure == 0) {
      failure = error;
      failedName = file->name();
      failedNumber = file->number();
    }
  }
  if (failure != 0) {
    ErrorFacts facts;
    facts.file = failedName;
    facts.unit = failedNumber;
    throw RecordError(errors::kFileOperationFailed,
                      conditionText(failure) + " on closing file " + failedName + " (unit " +
                          std::to_string(failedNumber) + ")",
                      std::move(facts));
  }
}

void UnitTable::closeAfterError() noexcept {
  for (auto& file : units_) {
    if (file) file->close();
  }
}

}  // namespace recordio
