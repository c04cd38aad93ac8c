#include "game/foundation/csv_parser.h"

#include <utility>

namespace game::foundation {
namespace {

class CsvParser {
public:
    void ReadLine(std::string_view line) {
        for (const char character : line) {
            if (character == CommaCharacter) {
                Comma();
            } else if (character == QuoteCharacter) {
                Quote();
            } else {
                AnyChar(character);
            }
        }
        EndOfLine();
    }

    std::vector<CsvRow> GetAllLines() {
        if (!_currentValue.empty()) AddValue();
        if (!_currentLine.empty()) AddLine();
        return std::move(_lines);
    }

private:
    static constexpr char CommaCharacter = ',';
    static constexpr char QuoteCharacter = '"';

    // QuoteState follows a quote inside a quoted cell, which either ends the cell or is the first of a pair.
    enum ParserState { LineStartState, ValueStartState, ValueState, QuotedValueState, QuoteState };

    void AnyChar(char character) {
        AddChar(character);
        state = state == QuotedValueState || state == QuoteState ? QuotedValueState : ValueState;
    }

    void Comma() {
        if (state == QuotedValueState) return AddChar(CommaCharacter);
        AddValue();
        state = ValueStartState;
    }

    void Quote() {
        if (state == ValueState || state == QuoteState) return AnyChar(QuoteCharacter);
        state = state == QuotedValueState ? QuoteState : QuotedValueState;
    }

    void EndOfLine() {
        if (state == QuotedValueState) {
            _currentValue += "\r\n";
            return;
        }
        if (state != LineStartState) AddValue();
        AddLine();
        state = LineStartState;
    }

    void AddChar(char character) { _currentValue += character; }
    void AddValue() { _currentLine.push_back(std::exchange(_currentValue, {})); }
    void AddLine() { _lines.push_back(std::exchange(_currentLine, {})); }

    ParserState state = LineStartState;
    std::string _currentValue;
    CsvRow _currentLine;
    std::vector<CsvRow> _lines;
};

}  // namespace

std::vector<CsvRow> CsvParser2::Parse(std::string_view text) {
    CsvParser parser;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        parser.ReadLine(line);
        text.remove_prefix(line.size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return parser.GetAllLines();
}

}  // namespace game::foundation
