// The names the social parts take from server messages.
#pragma once

// A name keeps at most this many characters, and its terminator.
constexpr int PART_NAME_CHARS = 32;
// The parts' name buffers.
constexpr int PART_NAME_BUFFER = 36;

// Copies the text that starts offset bytes into the message: up to its
// terminator, the end of the message or PART_NAME_CHARS characters, whichever
// comes first; out (PART_NAME_BUFFER bytes) is always terminated. An offset at
// or past the end gives an empty name.
void CopyPartName(char* out, const void* data, int length, int offset);
