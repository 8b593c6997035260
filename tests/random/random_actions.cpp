// Seeded random actions on the main window and their descriptions.

#include "random_actions.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>

namespace tombax::random_use {
namespace {

// Texts that have broken number readers and designs: empty and lone signs, numbers beyond the
// range of doubles or of the order formula, rounding edges, long texts, foreign characters.
const std::vector<std::string> kHardTexts = {
    "", "-", ",", ".", "1e400", "1e-400", "0.004", "-0", "0", "-1", "1", "2", "50", "10000",
    "10000.004", "4.99", "1e308", "-1e308", "1.8e308", "4.9e-324", "-1e-15", "-4.8e-16",
    "-1.45e-15", "-0.0000000000000000001", "1e155", "2e154", "-80", "-79.99", "-80.01", "100",
    "100.004", "1e-320", "1.33e-322", "1e-300", "1" + std::string(100, '0'),
    "1" + std::string(249, '0'), "  1,5", "\t2", "1e", "--1", "1..2", "1,2,3", "+5",
    "0x10", "nan", "inf", "ö", "€1", "²", "1 ", std::string(255, '9'), std::string(256, '1'),
    "-" + std::string(300, '0') + "1", "0." + std::string(320, '0') + "1",
};

// Characters outside ASCII that keyboards type.
const std::vector<std::string> kForeignCharacters = {"ö", "€", "²", "é", "ß", "ř", "µ", "Ω", "日"};

}  // namespace

// Option buttons by target number: Next draws ClickRadio targets below this list's size, and
// Describe looks the name up with at(), so a reordering changes which button a given seed clicks.
const std::vector<std::string> kRadioButtons = {
    "RadioButton_Pas", "RadioButton_Akt", "RadioButton_DP",  "RadioButton_HP",
    "RadioButton_PP",  "RadioButton_PZ",  "RadioButton_Ceb", "RadioButton_But",
    "RadioButton_kHz", "RadioButton_MHz", "RadioButton_Hz",  "RadioButton_Pi",
    "RadioButton_T",   "RadioButton_R",   "RadioButton_C",
};

// Value fields by target number, in the order that GoodFields returns its twelve texts and that
// Describe pairs with fields[i].
const std::vector<std::string> kValueFields = {
    "Edit_bmax", "Edit_bmin", "Edit_f1",    "Edit_f2",    "Edit_f3",    "Edit_f4",
    "Edit_Rzdr", "Edit_Rzat", "Edit_Zesil", "Edit_Hodn1", "Edit_Hodn2", "Edit_Hodn3",
};

namespace {

// All draws come from one mt19937 seeded once, so a seed's actions depend on the order and number
// of draws. Adding a draw anywhere shifts every later action. The distributions are not fixed by
// the standard, so another standard library may give other actions for the same seed.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : engine_(seed) {}

  // n must be at least 1, since the range is 0 to n - 1; every caller passes the size of a
  // non-empty list.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

  // A number of any magnitude as a program would print it, or a string of number characters.
  std::string RandomText() {
    // Half the time it is a printed double whose exponent spans -330 to 330, so it reaches
    // subnormals, zero and infinity. A %f of a large value is cut at 63 characters by snprintf.
    if (Below(2) == 0) {
      const double magnitude = std::uniform_real_distribution<double>(-330, 330)(engine_);
      const double value = (Below(2) == 0 ? -1 : 1) * std::pow(10.0, magnitude);
      char text[64];
      std::snprintf(text, sizeof text, Below(2) == 0 ? "%.*g" : "%.*f", Between(1, 17), value);
      return text;
    }
    // The other half is 0 to 12 characters from this alphabet, including space and tab.
    static const std::string alphabet = "0123456789-.,eE +\t";
    std::string text;
    for (int i = Between(0, 12); i > 0; --i) text += alphabet[static_cast<std::size_t>(Below(static_cast<int>(alphabet.size())))];
    return text;
  }
  // Half from the table of hard texts, half random.
  std::string FieldText() { return Below(2) == 0 ? kHardTexts[Pick(kHardTexts)] : RandomText(); }

  // The list must not be empty, as Below(0) has no valid range.
  template <class List>
  std::size_t Pick(const List& list) {
    return static_cast<std::size_t>(Below(static_cast<int>(list.size())));
  }

  // A set of values a user would type: attenuations, band edges rising from f1 to f4 (within the
  // 100 kHz of the active mode), a source resistance, amplification and uniform values, these
  // now and then at the ends of the range of doubles, where the element values overflow.
  std::vector<std::string> GoodFields() {
    // Picks one of the given texts with equal chance.
    const auto any = [this](std::initializer_list<const char*> texts) {
      return std::string(texts.begin()[Below(static_cast<int>(texts.size()))]);
    };
    const std::string scale = any({"0.05", "1", "7", "20"});
    const double f1 = std::stod(scale);
    // With scale "7", times(1) to times(4) give "7", "14", "21" and "28". %g keeps six significant
    // digits, so 0.05 * 3 prints as "0.15".
    const auto times = [f1](double factor) {
      char text[32];
      std::snprintf(text, sizeof text, "%g", f1 * factor);
      return std::string(text);
    };
    // The eighth text, for Edit_Rzat, is empty, and FillValues and Describe skip empty texts.
    // Edit_Hodn2 gets only the tiny extreme and Edit_Hodn3 only the huge one.
    return {any({"-0.1", "-0.5", "-1", "-3"}), any({"-20", "-40", "-60", "-80"}), times(1), times(2),
            times(3), times(4), any({"5", "50", "600", "10000"}), "", any({"2.0", "5", "10"}),
            any({"10", "22", "4.7", "1e-300", "1e300"}), any({"10", "22", "4.7", "1e-300"}),
            any({"10", "22", "4.7", "1e300"})};
  }

  // Below(21) weights the kinds as follows: TypeKey 4 of 21; ClickRadio, Check and Start 3 each;
  // ReplaceText and SetText 2 each; TypeText, SetOrder, FillValues and Save 1 each (Save is case
  // 19, the default).
  Action Next() {
    Action a{};
    // Drawn for every action, even those without a field, so each action uses the same draws up to
    // the switch.
    const int field = Below(static_cast<int>(kValueFields.size()));
    switch (Below(21)) {
      case 0: case 1: case 2:
        a.kind = ActionKind::ClickRadio;
        a.target = Below(static_cast<int>(kRadioButtons.size()));
        break;
      case 3: case 4: case 5: case 6: {
        a.kind = ActionKind::TypeKey;
        a.target = field;
        const int pick = Below(10);
        // One key in ten is Backspace, one is Enter, and the rest are printable ASCII from 32 to
        // 126.
        a.key = pick == 0 ? '\b' : pick == 1 ? '\r' : static_cast<char>(Between(' ', '~'));
        break;
      }
      case 7:
        a.kind = ActionKind::TypeText;
        a.target = field;
        a.text = kForeignCharacters[Pick(kForeignCharacters)];
        break;
      case 8: case 9:
        a.kind = ActionKind::ReplaceText;
        a.target = field;
        // first may be -1 and first + count may pass the end of the text; Apply passes both
        // unchanged.
        a.first = Between(-1, 8);
        a.count = Between(0, 8);
        // A third of replacements insert nothing, which is a cut, or no change when count is 0.
        a.text = Below(3) == 0 ? "" : FieldText();
        break;
      case 10: case 11:
        a.kind = ActionKind::SetText;
        a.target = field;
        a.text = FieldText();
        break;
      case 12: case 13: case 14:
        a.kind = ActionKind::Check;
        break;
      case 20:
        a.kind = ActionKind::FillValues;
        a.fields = GoodFields();
        break;
      case 15:
        a.kind = ActionKind::SetOrder;
        // Reaches below zero and above any order a design would use.
        a.first = Between(-3, 14);
        break;
      case 16: case 17: case 18:
        a.kind = ActionKind::Start;
        break;
      default:
        a.kind = ActionKind::Save;
        // One save in eight puts a folder where the file would go.
        a.count = Below(8) == 0 ? 1 : 0;
        break;
    }
    return a;
  }

 private:
  std::mt19937 engine_;
};

// The text in double quotes, with control and non-printing bytes written as \xNN.
std::string Quoted(const std::string& text) {
  // Bytes from 0x80 up, and 0x7F, stay as they are, so "ö" prints readably. A tab becomes \x09, so
  // "\t2" shows as "\x092".
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || c == '"' || c == '\\') {
      // "\xNN" needs five bytes, including the terminator.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

// The same generator runs in order, so the first n actions of any longer run from the seed equal
// RandomActions(seed, n).
std::vector<Action> RandomActions(std::uint32_t seed, std::size_t length) {
  Generator generator(seed);
  std::vector<Action> actions;
  actions.reserve(length);
  for (std::size_t i = 0; i < length; ++i) actions.push_back(generator.Next());
  return actions;
}

std::string Describe(const Action& a) {
  // at() throws std::out_of_range for a target outside kValueFields, so it must only be called for
  // kinds that carry a field target.
  const auto field = [&] { return kValueFields.at(static_cast<std::size_t>(a.target)); };
  switch (a.kind) {
    case ActionKind::ClickRadio: return "click " + kRadioButtons.at(static_cast<std::size_t>(a.target));
    case ActionKind::TypeKey: return "type key " + Quoted(std::string(1, a.key)) + " into " + field();
    case ActionKind::TypeText: return "type " + Quoted(a.text) + " into " + field();
    case ActionKind::ReplaceText:
      return "replace " + std::to_string(a.count) + " characters from " + std::to_string(a.first) +
             " of " + field() + " by " + Quoted(a.text);
    case ActionKind::SetText: return "set the text of " + field() + " to " + Quoted(a.text);
    case ActionKind::FillValues: {
      std::string texts;
      for (std::size_t i = 0; i < a.fields.size(); ++i) {
        if (!a.fields[i].empty()) texts += " " + kValueFields[i] + "=" + Quoted(a.fields[i]);
      }
      return "fill in" + texts;
    }
    case ActionKind::Check: return "Check";
    case ActionKind::SetOrder: return "set the order field to " + std::to_string(a.first);
    case ActionKind::Start: return "START";
    case ActionKind::Save: return a.count == 1 ? "Save pict. with a folder in the way" : "Save pict.";
  }
  // Reached only by an ActionKind value outside the enumerators.
  return "?";
}

}  // namespace tombax::random_use
