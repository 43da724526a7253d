/*
 * Turns script text into a checked list of commands. Load reads a file and hands its text to
 * Parse, which looks up the first word of each line in the op table and lets ParseLine read the
 * arguments through a Cursor. The Cursor moves a single index forward through the line, so
 * arguments must be read in the order they are written. A bad argument is thrown as Malformed and
 * caught in Parse, which adds the file and line number. The caller's script is replaced only once
 * the whole text has parsed.
 */
#include "app/script/Script.h"

#include <fmt/format.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace sc::app {
namespace {

// The table serves both directions: OpOf goes from word to op, Script::Name from op to word. An op
// without a row here could not be written in a script, and Name would give "?" for it.
struct OpName {
  ScriptOp op;
  const char* name;
};
constexpr OpName kOps[] = {
    {ScriptOp::Wait, "wait"},
    {ScriptOp::WaitScene, "wait-scene"},
    {ScriptOp::WaitActive, "wait-active"},
    {ScriptOp::Click, "click"},
    {ScriptOp::Press, "press"},
    {ScriptOp::Release, "release"},
    {ScriptOp::Hold, "hold"},
    {ScriptOp::Key, "key"},
    {ScriptOp::Axis, "axis"},
    {ScriptOp::SetPref, "set-pref"},
    {ScriptOp::ExpectActive, "expect-active"},
    {ScriptOp::ExpectInactive, "expect-inactive"},
    {ScriptOp::ExpectText, "expect-text"},
    {ScriptOp::ExpectPref, "expect-pref"},
    {ScriptOp::Shot, "shot"},
    {ScriptOp::Quit, "quit"},
};

// Thrown inside the parser only; Parse turns it into the one error line.
struct Malformed {
  std::string what;
};

// Reads the words of one line. A word in double quotes may hold spaces (object
// names, texts) and the escapes \" \\ \n \t.
class Cursor {
 public:
  Cursor(const std::string& line, const std::string& command) : s_(line), command_(command) {}

  bool AtEnd() {
    SkipBlanks();
    return i_ >= s_.size();
  }

  // An empty optional means the end of the line and nothing else: a quoted "" comes back as an
  // empty string, so Need accepts it as a word.
  std::optional<std::string> Word() {
    if (AtEnd()) return std::nullopt;
    if (s_[i_] == '"') return Quoted();
    size_t start = i_;
    while (i_ < s_.size() && !IsBlank(s_[i_])) ++i_;
    return s_.substr(start, i_ - start);
  }

  std::string Need(const char* what) {
    auto w = Word();
    if (!w) throw Malformed{fmt::format("{}: expected {}, found the end of the line", command_, what)};
    return *w;
  }

  // The rest of the line as one value: a quoted word, or the text up to the end
  // with its outer blanks trimmed (so `expect-text Title STEEL CONVOY` works).
  std::string NeedRest(const char* what) {
    if (AtEnd()) throw Malformed{fmt::format("{}: expected {}, found the end of the line", command_, what)};
    if (s_[i_] == '"') {
      std::string q = Quoted();
      // Once a quoted value is closed only blanks may follow, because the value was to be the rest
      // of the line.
      End();
      return q;
    }
    size_t end = s_.size();
    while (end > i_ && IsBlank(s_[end - 1])) --end;
    // The text is not empty: AtEnd has moved i_ to a character that is no blank, and the trimming
    // stops there at the latest.
    std::string out = s_.substr(i_, end - i_);
    i_ = s_.size();
    return out;
  }

  // A name that may hold blanks ("Mouse X") before one last word: everything up
  // to that word, unless the name is quoted.
  std::string NeedNameBefore(const char* what) {
    if (AtEnd()) throw Malformed{fmt::format("{}: expected {}, found the end of the line", command_, what)};
    if (s_[i_] == '"') return Quoted();
    size_t end = s_.size();
    while (end > i_ && IsBlank(s_[end - 1])) --end;
    // In `axis Mouse X 0.5` the cursor stands on the M, `last` walks back to the 0 and `nameEnd`
    // to just after the X. The name is "Mouse X", blanks inside it are kept as written, and the
    // cursor is left on the 0 for the next read.
    size_t last = end;
    while (last > i_ && !IsBlank(s_[last - 1])) --last;
    size_t nameEnd = last;
    while (nameEnd > i_ && IsBlank(s_[nameEnd - 1])) --nameEnd;
    // For `key Fire` the name is read as a plain word, so the caller's next read meets the end of
    // the line and reports the missing value by its own description.
    if (nameEnd == i_) return *Word();  // one word only: the value is missing
    std::string name = s_.substr(i_, nameEnd - i_);
    i_ = last;
    return name;
  }

  // The whole word has to be a number: "1.5s" is refused because strtof stops at the s, and "inf"
  // and "nan" because they are not finite. errno is cleared first, as strtof sets it on a range
  // error but does not reset it. allowZero counts only together with positiveOnly; without that,
  // negative values pass too.
  float Number(const char* what, bool positiveOnly, bool allowZero) {
    std::string w = Need(what);
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(w.c_str(), &end);
    bool ok = end && *end == '\0' && errno == 0 && std::isfinite(v);
    if (ok && positiveOnly) ok = allowZero ? v >= 0 : v > 0;
    if (!ok) throw Malformed{fmt::format("{}: expected {}, found '{}'", command_, what, w)};
    return v;
  }

  // Reads into a long long so that a value too large for int is seen and refused instead of
  // wrapped: 3000000000 converts without error but is above INT_MAX. An empty quoted word needs
  // its own test, since strtoll stops at once at its terminator and gives 0.
  int Integer(const char* what) {
    std::string w = Need(what);
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(w.c_str(), &end, 10);
    if (!end || *end != '\0' || w.empty() || errno != 0 || v < INT_MIN || v > INT_MAX)
      throw Malformed{fmt::format("{}: expected {}, found '{}'", command_, what, w)};
    return static_cast<int>(v);
  }

  void End() {
    if (AtEnd()) return;
    throw Malformed{fmt::format("{}: expected the end of the line, found '{}'", command_, s_.substr(i_))};
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  void SkipBlanks() {
    while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
  }
  std::string Quoted() {
    ++i_;  // opening quote
    std::string out;
    while (i_ < s_.size()) {
      char c = s_[i_++];
      if (c == '"') {
        // `"a"b` is refused rather than split into two words.
        if (i_ < s_.size() && !IsBlank(s_[i_]))
          throw Malformed{
              fmt::format("{}: expected a blank after the closing quote, found '{}'", command_, s_.substr(i_))};
        return out;
      }
      if (c == '\\' && i_ < s_.size()) {
        char e = s_[i_++];
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        continue;
      }
      out += c;
    }
    throw Malformed{fmt::format("{}: expected a closing quote, found the end of the line", command_)};
  }

  // Held by reference: the line must outlive the cursor, as ParseLine's argument does.
  const std::string& s_;
  std::string command_;
  size_t i_ = 0;
};

std::optional<ScriptOp> OpOf(const std::string& word) {
  for (auto& o : kOps)
    if (word == o.name) return o.op;
  return std::nullopt;
}

constexpr const char* kSeconds = "a number of seconds (0 or more)";
constexpr const char* kTimeout = "a timeout in seconds (more than 0)";

// Each case reads its arguments in the order of the command's syntax and fills only the fields
// that op uses, leaving the others at their defaults. Parse sets the line number afterwards.
ScriptCommand ParseLine(const std::string& line, ScriptOp op) {
  Cursor c(line, Script::Name(op));
  c.Word();  // the command word itself
  ScriptCommand cmd;
  cmd.op = op;
  switch (op) {
    case ScriptOp::Wait:
      cmd.seconds = c.Number(kSeconds, true, true);
      break;
    case ScriptOp::WaitScene:
    case ScriptOp::WaitActive:
      cmd.target = c.Need(op == ScriptOp::WaitScene ? "a scene name" : "an object path");
      // The timeout is optional: `wait-scene Menu` gets the default of 30 seconds, `wait-scene
      // Menu 5` gets 5, and `wait-scene Menu 0` is refused.
      cmd.seconds = c.AtEnd() ? Script::kDefaultTimeout : c.Number(kTimeout, true, false);
      break;
    case ScriptOp::Click:
    case ScriptOp::Press:
    case ScriptOp::Release:
    case ScriptOp::ExpectActive:
    case ScriptOp::ExpectInactive:
      cmd.target = c.Need("an object path");
      break;
    case ScriptOp::Hold:
      cmd.target = c.Need("an object path");
      cmd.seconds = c.Number(kSeconds, true, true);
      break;
    case ScriptOp::Key: {
      cmd.target = c.NeedNameBefore("a key name");
      std::string state = c.Need("down or up");
      if (state != "down" && state != "up") throw Malformed{fmt::format("key: expected down or up, found '{}'", state)};
      cmd.down = state == "down";
      break;
    }
    case ScriptOp::Axis:
      cmd.target = c.NeedNameBefore("an axis name");
      // Negative values are allowed here, unlike for durations, so an axis can be pushed either
      // way.
      cmd.value = c.Number("an axis value (a number)", false, true);
      break;
    case ScriptOp::SetPref: {
      cmd.target = c.Need("a preference key");
      std::string type = c.Need("a type (int, float or string)");
      if (type == "int") {
        cmd.prefType = PrefType::Int;
        cmd.intValue = c.Integer("a 32-bit integer");
      } else if (type == "float") {
        cmd.prefType = PrefType::Float;
        cmd.value = c.Number("a number", false, true);
      } else if (type == "string") {
        cmd.prefType = PrefType::String;
        // An empty string has to be written as "", because a line that simply stops after the type
        // is taken as a missing value.
        cmd.text = c.NeedRest("a text (\"\" for an empty one)");
      } else {
        throw Malformed{fmt::format("set-pref: expected a type (int, float or string), found '{}'", type)};
      }
      break;
    }
    case ScriptOp::ExpectText:
      cmd.target = c.Need("an object path");
      cmd.text = c.NeedRest("a text (\"\" for an empty one)");
      break;
    case ScriptOp::ExpectPref:
      cmd.target = c.Need("a preference key");
      cmd.text = c.NeedRest("a value");
      break;
    case ScriptOp::Shot:
      cmd.target = c.Need("a file name");
      break;
    case ScriptOp::Quit:
      break;
  }
  // Run for every op, so leftover words are an error even after `quit`.
  c.End();
  return cmd;
}

}  // namespace

const char* Script::Name(ScriptOp op) {
  for (auto& o : kOps)
    if (o.op == op) return o.name;
  return "?";
}

bool Script::Parse(const std::string& text, const std::string& file, Script& out, std::string& error) {
  Script parsed;
  parsed.file = file;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number matches the one an editor
    // shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // scripts saved with CRLF
    size_t first = line.find_first_not_of(" \t");
    // Comments are whole lines: texts and names may contain '#'.
    if (first == std::string::npos || line[first] == '#') continue;
    size_t wordEnd = line.find_first_of(" \t", first);
    std::string word = line.substr(first, wordEnd == std::string::npos ? std::string::npos : wordEnd - first);
    auto op = OpOf(word);
    if (!op) {
      error = fmt::format(
          "script {}:{}: expected a command (wait, wait-scene, wait-active, click, press, release, "
          "hold, key, axis, set-pref, expect-active, expect-inactive, expect-text, expect-pref, "
          "shot, quit), found '{}'",
          file, number, word);
      return false;
    }
    try {
      // The cursor gets the whole line, indentation included, and steps over the command word
      // itself.
      ScriptCommand cmd = ParseLine(line, *op);
      cmd.line = number;
      parsed.commands.push_back(std::move(cmd));
    } catch (const Malformed& m) {
      // A quoted argument may hold an escaped line break: the refusal stays one line.
      std::string what;
      for (char ch : m.what)
        what += ch == '\n' ? std::string("\\n") : ch == '\r' ? std::string("\\r") : std::string(1, ch);
      error = fmt::format("script {}:{}: {}", file, number, what);
      return false;
    }
  }
  out = std::move(parsed);
  return true;
}

bool Script::Load(const std::string& path, Script& out, std::string& error) {
  // Binary mode passes the bytes on unchanged; Parse deals with carriage returns itself.
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = fmt::format("script {}: cannot read the file", path);
    return false;
  }
  std::ostringstream ss;
  ss << f.rdbuf();
  return Parse(ss.str(), path, out, error);
}

}  // namespace sc::app
