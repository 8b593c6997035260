#pragma once
// Character positions in UTF-8 texts, counted as the text widgets count them: a character is a
// lead byte with the continuation bytes (10xxxxxx) that follow it.

#include <cstddef>
#include <string>
#include <vector>

namespace tombax::ui {

int CharacterCount(const std::string& text);
// The byte offset at which character `index` begins: 0 for an index at or below 0, the text's
// size for an index at its end or beyond.
std::size_t ByteOffsetOf(const std::string& text, int index);
// The text cut into its characters, each given by its bytes.
std::vector<std::string> CharactersOf(const std::string& text);
// The longest beginning of the text, in whole characters, of at most `limit` bytes.
std::string CutToBytes(const std::string& text, std::size_t limit);

}  // namespace tombax::ui
