# Pali letters, conversions, typing-code composition and the display mapping.
list(APPEND KELVARA_ENGINE_SOURCES
    pali/PaliLetters.cpp
    pali/PaliOrder.cpp
    pali/PaliText.cpp
    pali/TypingComposition.cpp
)
