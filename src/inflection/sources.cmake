# Inflection: the Inflect decision, noun declension, verb records, paradigm and conjugation.
list(APPEND KELVARA_ENGINE_SOURCES
    inflection/DeclensionPlaces.cpp
    inflection/InflectDispatch.cpp
    inflection/NounDeclension.cpp
)
list(APPEND KELVARA_SCREEN_SOURCES
    inflection/frmInflectNoun.cpp
)
