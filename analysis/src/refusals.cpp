// The facts and messages of every refusal.
#include "refusals.h"

#include <charconv>

namespace analysis {

std::string valueText(double value) {
  char text[32];
  // to_chars without a precision writes the shortest text that reads back as the same double; 32
  // characters hold the longest such text.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

void refuseSetting(ErrorKind kind, const std::string& setting, const std::string& value,
                   const std::string& expected) {
  ErrorFacts facts;
  facts.kind = kind;
  facts.setting = setting;
  facts.offendingValue = value;
  facts.expected = expected;
  // E.g. refusing a step of 0 gives "step = 0: a step other than 0".
  throw AnalysisError(std::move(facts), setting + " = " + value + ": " + expected);
}

void refuseAnswer(int caseIndex, int itemIndex, const std::string& itemName,
                  const std::string& value) {
  ErrorFacts facts;
  facts.kind = ErrorKind::invalidAnswer;
  // Callers pass 0-based indices and the facts count from 1, so case index 0, item index 2 read
  // "case 1, item 3".
  facts.caseNumber = caseIndex + 1;
  facts.itemNumber = itemIndex + 1;
  facts.itemName = itemName;
  facts.offendingValue = value;
  facts.expected = "an answer is 1, 0 or missing";
  std::string item = "item " + std::to_string(facts.itemNumber);
  // The item's name is quoted only when the table has names.
  if (!itemName.empty()) item += " (\"" + itemName + "\")";
  const std::string message = "case " + std::to_string(facts.caseNumber) + ", " + item + ": " +
                              value + " is not an answer; " + facts.expected;
  throw AnalysisError(std::move(facts), message);
}

void refuseWeight(int caseIndex, const std::string& value) {
  ErrorFacts facts;
  facts.kind = ErrorKind::invalidWeight;
  facts.caseNumber = caseIndex + 1;
  facts.offendingValue = value;
  facts.expected = "a weight is a finite number within single precision";
  const std::string message = "case " + std::to_string(facts.caseNumber) + ": the weight " + value +
                              " is not taken; " + facts.expected;
  throw AnalysisError(std::move(facts), message);
}

void refuseStopped() {
  // A stop carries only its kind; the case, item and text fields stay 0 and empty, so callers tell
  // it apart by the kind.
  ErrorFacts facts;
  facts.kind = ErrorKind::stopped;
  throw AnalysisError(std::move(facts), "the clustering was stopped on request");
}

}  // namespace analysis
