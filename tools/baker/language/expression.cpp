/*
 * Finds the ${...} parts of a text and works them out. The evaluator builds no tree: its methods
 * call one another from the loosest operator down to single values, take what they read off the
 * front of _rest and return its value. They share _skipping, which is set while a branch that does
 * not count is read; syntax is still checked then, but names, functions and numbers are not.
 * Faults are thrown as a ContentError that quotes the whole expression.
 */
#include "baker/language/expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "baker/language/functions.h"

namespace dalomi::baker {
namespace {

// The cast is needed because isalnum is undefined for negative chars.
bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

// Compares as numbers if both sides have one, otherwise as text, so two different kinds can be
// compared without an error.
bool Equal(const Value& left, const Value& right) {
  const auto a = left.AsNumber(), b = right.AsNumber();
  return a && b ? *a == *b : left.ToText() == right.ToText();
}

// Works an expression out while reading it, with one method for each level of precedence. A branch that is not taken
// is read but not worked out, so it may use names that do not exist.
class Evaluator {
 public:
  // Holds views and references, so the text, scope and source must outlive it.
  Evaluator(std::string_view text, const Scope& scope, const Source& source)
      : _whole(text), _rest(text), _scope(scope), _source(source) {}

  Value Run() {
    Value value = Choice();
    SkipSpaces();
    if (!_rest.empty()) Fail(fmt::format("unexpected '{}'", _rest));
    return Here(std::move(value));
  }

 private:
  // Both branches are read, whichever is taken, so that _rest ends up behind them. As each is a
  // Choice itself, conditions can be chained after the colon.
  Value Choice() {
    Value condition = Or();
    if (!Accept("?")) return condition;
    Value yes = OnlyIf(condition.IsTrue(), &Evaluator::Choice);
    Expect(":");
    Value no = OnlyIf(!condition.IsTrue(), &Evaluator::Choice);
    return condition.IsTrue() ? yes : no;
  }

  // Gives the operand that decides, not a Bool: `false or 5` is 5.
  Value Or() {
    Value left = And();
    while (Accept("or") || Accept("||")) {
      Value right = OnlyIf(!left.IsTrue(), &Evaluator::And);
      if (!left.IsTrue()) left = right;
    }
    return left;
  }

  // Gives an operand here too: `true and 5` is 5, and `false and 5` is false.
  Value And() {
    Value left = Not();
    while (Accept("and") || Accept("&&")) {
      Value right = OnlyIf(left.IsTrue(), &Evaluator::Not);
      if (left.IsTrue()) left = right;
    }
    return left;
  }

  // Stands above Comparison, so `not a == b` negates the whole comparison.
  Value Not() { return Accept("not") || Accept("!") ? Value::Bool(!Not().IsTrue()) : Comparison(); }

  Value Comparison() {
    Value left = Sum();
    // Longer signs are tried before their own beginnings, or `<=` would be read as `<` with a
    // stray `=`. There is one comparison at each level: `1 < 2 < 3` fails at the second sign.
    if (Accept("==") || Accept("=")) return Value::Bool(Equal(left, Sum()));
    if (Accept("!=")) return Value::Bool(!Equal(left, Sum()));
    if (Accept("<=")) return Value::Bool(Number(left) <= Number(Sum()));
    if (Accept(">=")) return Value::Bool(Number(left) >= Number(Sum()));
    if (Accept("<")) return Value::Bool(Number(left) < Number(Sum()));
    if (Accept(">")) return Value::Bool(Number(left) > Number(Sum()));
    return left;
  }

  Value Sum() {
    Value left = Product();
    while (true) {
      if (Accept("+")) {
        const Value right = Product();
        // Adds two numbers; anything else is joined as text, so 'a' + 'b' is ab.
        left = left.AsNumber() && right.AsNumber() ? Value::Number(Number(left) + Number(right))
                                                   : Value::Text(left.ToText() + right.ToText());
      } else if (Accept("-")) {
        left = Value::Number(Number(left) - Number(Product()));
      } else {
        return left;
      }
    }
  }

  Value Product() {
    Value left = Signed();
    while (true) {
      if (Accept("*")) {
        left = Value::Number(Number(left) * Number(Signed()));
      } else if (Accept("/")) {
        left = Value::Number(Number(left) / Divisor());
      } else if (Accept("%")) {
        const double divisor = Divisor();
        // Rounding down gives the result the sign of the divisor: -1 % 4 is -1 - 4 * -1 = 3.
        left = Value::Number(Number(left) - divisor * std::floor(Number(left) / divisor));
      } else {
        return left;
      }
    }
  }

  double Divisor() {
    const double divisor = Number(Signed());
    if (divisor == 0) Fail("division by zero");
    return divisor;
  }

  Value Signed() { return Accept("-") ? Value::Number(-Number(Signed())) : Member(); }

  Value Member() {
    Value value = Atom();
    while (true) {
      if (Accept(".")) {
        value = Item(value, Value::Text(Word()));
      } else if (Accept("[")) {
        value = Item(value, Choice());
        Expect("]");
      } else {
        return value;
      }
    }
  }

  Value Item(const Value& holder, const Value& key) const {
    if (_skipping) return {};
    if (const Value* item = holder.Find(key.ToText())) return *item;
    // A key that is no number becomes -1 and is refused like an index out of range. A fraction is
    // cut off, so 1.5 means item 1.
    const double index = key.AsNumber().value_or(-1);
    if (!holder.IsList() || index < 0 || index >= std::ssize(holder.items)) Fail("no item '" + key.ToText() + "'");
    return holder.items[static_cast<size_t>(index)];
  }

  Value Atom() {
    if (Accept("(")) {
      Value value = Choice();
      Expect(")");
      return value;
    }
    if (Accept("'")) return Quoted('\'');
    if (Accept("\"")) return Quoted('"');
    if (Accept("#")) return Value::Text("#" + Word());
    // Has to come before Word, which would take digits as a name. A minus has already been read by
    // Signed.
    if (!_rest.empty() && (std::isdigit(static_cast<unsigned char>(_rest[0])) || _rest[0] == '.')) {
      double number = 0;
      _rest.remove_prefix(std::from_chars(_rest.data(), _rest.data() + _rest.size(), number).ptr - _rest.data());
      return Value::Number(number);
    }
    const std::string name = Word();
    // A call is recognised before the scope is searched, so functions need not be in it.
    if (Accept("(")) return Call(name);
    if (name == "true" || name == "false") return Value::Bool(name == "true");
    // Placed before the search, so an unknown name passes in a branch that is not taken.
    if (_skipping) return {};
    const Value* value = _scope.Find(name);
    if (!value) Fail("unknown name '" + name + "'");
    return *value;
  }

  Value Call(const std::string& name) {
    std::vector<Value> arguments;
    // At least one argument is read, so empty brackets fail with a missing value. Each argument
    // gets the source of the expression, for errors that the function throws.
    do arguments.push_back(Here(Choice()));
    while (Accept(","));
    Expect(")");
    return _skipping ? Value{} : CallFunction(name, arguments, _source);
  }

  Value Quoted(char quote) {
    // There are no escapes: the text runs to the next quote of the same sort.
    const size_t end = _rest.find(quote);
    if (end == std::string_view::npos) Fail("a quote is not closed");
    Value text = Value::Text(std::string(_rest.substr(0, end)));
    _rest.remove_prefix(end + 1);
    return text;
  }

  // Skips no spaces itself, so none may follow a dot or a #.
  std::string Word() {
    size_t length = 0;
    while (length < _rest.size() && IsNameLetter(_rest[length])) ++length;
    if (length == 0) Fail("a value is missing");
    std::string word(_rest.substr(0, length));
    _rest.remove_prefix(length);
    return word;
  }

  Value OnlyIf(bool taken, Value (Evaluator::*read)()) {
    // Inside a skipped part everything stays skipped, even a branch whose own condition holds. The
    // old state comes back afterwards.
    const bool wasSkipping = std::exchange(_skipping, _skipping || !taken);
    Value value = (this->*read)();
    _skipping = wasSkipping;
    return value;
  }

  double Number(const Value& value) const {
    if (_skipping) return 1;
    if (!value.AsNumber()) Fail("expected a number, not '" + value.text + "'");
    return *value.AsNumber();
  }

  bool Accept(std::string_view token) {
    SkipSpaces();
    if (!_rest.starts_with(token)) return false;
    // A word must end where the token does, or `order` would be read as `or` and `der`.
    if (IsNameLetter(token[0]) && _rest.size() > token.size() && IsNameLetter(_rest[token.size()])) return false;
    _rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail(fmt::format("expected '{}'", token));
  }

  // With nothing but spaces left the search gives npos, which the minimum cuts to the length.
  void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n"), _rest.size())); }

  Value Here(Value value) const {
    value.source = _source;
    return value;
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw ContentError(_source, fmt::format("{} in ${{{}}}", message, _whole));
  }

  std::string_view _whole;
  std::string_view _rest;
  const Scope& _scope;
  const Source& _source;
  bool _skipping = false;
};

}  // namespace

Value Evaluate(std::string_view expression, const Scope& scope, const Source& source) {
  return Evaluator(expression, scope, source).Run();
}

Value Interpolate(std::string_view text, const Scope& scope, const Source& source) {
  Value result = Value::Text("");
  result.source = source;
  size_t done = 0;
  for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${", done)) {
    // The first closing brace ends the expression, even one inside quotes.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw ContentError(source, "'${' is not closed");
    Value value = Evaluate(text.substr(open + 2, close - open - 2), scope, source);
    // Returned as it is, so a list, map or number keeps its kind instead of becoming text.
    if (open == 0 && close + 1 == text.size()) return value;
    result.text.append(text.substr(done, open - done)).append(value.ToText());
    // The search goes on in the original text, so a ${ within a filled-in value is not worked out
    // again.
    done = close + 1;
  }
  result.text.append(text.substr(done));
  return result;
}

bool Holds(std::string_view condition, const Scope& scope, const Source& source) {
  const Value filled = Interpolate(condition, scope, source);
  // If the condition is one single ${...}, its value is the answer. Evaluating it again would take
  // a text value for an expression. In other cases the filled text is itself the expression.
  const bool workedOut = condition.starts_with("${") && condition.find('}') + 1 == condition.size();
  return workedOut ? filled.IsTrue() : Evaluate(filled.text, scope, source).IsTrue();
}

}  // namespace dalomi::baker
