// Counting and cutting UTF-8 texts by characters.

#include "ui/utf8_text.h"

namespace tombax::ui {
namespace {

// The cast to unsigned char makes the mask work whether char is signed or not.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The byte offset after the character that begins at `at`.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
  // The do-while always moves at least one byte, so a stray continuation byte at the start counts
  // as a character of its own and every loop ends.
  do {
    ++at;
  } while (at < text.size() && IsContinuationByte(text[at]));
  return at;
}

}  // namespace

int CharacterCount(const std::string& text) {
  int count = 0;
  // For example, "aö" is three bytes: 'a', then 0xC3 0xB6, which gives a count of 2.
  for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at)) ++count;
  return count;
}

std::size_t ByteOffsetOf(const std::string& text, int index) {
  std::size_t at = 0;
  for (int i = 0; i < index && at < text.size(); ++i) at = NextCharacter(text, at);
  return at;
}

std::vector<std::string> CharactersOf(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = NextCharacter(text, at);
    characters.push_back(text.substr(at, next - at));
    at = next;
  }
  return characters;
}

std::string CutToBytes(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && IsContinuationByte(text[end])) --end;
  return text.substr(0, end);
}

}  // namespace tombax::ui
