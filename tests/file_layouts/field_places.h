// Reading records held in memory and noting where each field of the READ
// stood, to hold a layout's column table against the format that reads it.
#pragma once

#include <string>
#include <vector>

#include "file_layouts/fixed_columns.h"
#include "memory_records.h"
#include "recordio/format_spec.h"
#include "recordio/read_observer.h"
#include "recordio/record_stream.h"

namespace file_layouts::testing {

struct FieldPlace {
  std::size_t record;
  std::int64_t first;
  std::int64_t last;
  bool operator==(const FieldPlace&) const = default;
};

inline void PrintTo(const FieldPlace& p, std::ostream* os) {
  *os << "record " << p.record << " columns " << p.first << "-" << p.last;
}

class FieldPlaces final : public recordio::ReadObserver {
 public:
  void fieldRead(const recordio::FieldRead& field) override {
    places.push_back({field.record, field.column, field.column + field.width - 1});
  }
  void recordRead(std::size_t, std::string_view, std::int64_t) override {}
  std::vector<FieldPlace> places;
};

inline FieldPlace placeOf(const ColumnField& field, std::size_t record = 0) {
  return {record, field.first, field.last};
}

// The places of the fields a READ with format takes from records.
inline std::vector<FieldPlace> readPlaces(std::string_view format, std::vector<std::string> records,
                                          std::span<const recordio::InputItem> items) {
  recordio::testing::MemorySource source(std::move(records));
  FieldPlaces places;
  recordio::readFormatted(source, recordio::FormatSpec::compile(format), items, &places);
  return places.places;
}

// The records a WRITE with format makes of items.
inline std::vector<std::string> written(std::string_view format,
                                        std::span<const recordio::OutputItem> items) {
  recordio::testing::MemorySink sink;
  recordio::writeFormatted(sink, recordio::FormatSpec::compile(format), items);
  return sink.records;
}

}  // namespace file_layouts::testing
