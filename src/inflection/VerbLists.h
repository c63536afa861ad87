#pragma once

#include <array>

namespace kelvara {

// Where every list of the conjugation screen stands. Each grid is one table of (row, column) →
// list index, so the screen lays the lists out from it and tests can loop over it.
inline constexpr int kVoiceCount = 5;
inline constexpr int kTenseCount = 6;
inline constexpr int kParticipleTypeCount = 5;
inline constexpr int kPersonCount = 6;
inline constexpr int kFiniteListCount = kVoiceCount * kTenseCount;              // finite lists 0..29
inline constexpr int kParticipleListCount = kVoiceCount * kParticipleTypeCount; // participle lists 0..24

// Finite forms: rows are tenses, columns voices; index = voice × 6 + tense.
inline constexpr std::array<std::array<int, kVoiceCount>, kTenseCount> kFiniteLists{{
    {0, 6, 12, 18, 24},
    {1, 7, 13, 19, 25},
    {2, 8, 14, 20, 26},
    {3, 9, 15, 21, 27},
    {4, 10, 16, 22, 28},
    {5, 11, 17, 23, 29},
}};

// Participles: rows are participle types, columns voices; index = voice × 5 + type.
inline constexpr std::array<std::array<int, kVoiceCount>, kParticipleTypeCount> kParticipleLists{{
    {0, 5, 10, 15, 20},
    {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},
    {3, 8, 13, 18, 23},
    {4, 9, 14, 19, 24},
}};

// Persons: rows 3rd, 2nd, 1st person; columns singular, plural; index = person code.
inline constexpr std::array<std::array<int, 2>, 3> kPersonLists{{
    {0, 1},
    {2, 3},
    {4, 5},
}};

constexpr int finiteList(int voice, int tense) {
    return kFiniteLists[tense][voice];
}
constexpr int participleList(int voice, int type) {
    return kParticipleLists[type][voice];
}
// The voice (column) and tense (row) of a finite list.
constexpr int voiceOfFinite(int list) {
    return list / kTenseCount;
}
constexpr int tenseOfFinite(int list) {
    return list % kTenseCount;
}
// The present list of the voice of `list`.
constexpr int presentListOf(int list) {
    return voiceOfFinite(list) * kTenseCount;
}

} // namespace kelvara
