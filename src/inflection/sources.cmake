# Inflection: the Inflect decision, noun declension, verb records, paradigm and conjugation.
list(APPEND KELVARA_ENGINE_SOURCES
    inflection/DeclensionPlaces.cpp
    inflection/InflectDispatch.cpp
    inflection/GrammarCode.cpp
    inflection/VerbFormRecord.cpp
    inflection/VerbParadigm.cpp
    inflection/Conjugation.cpp
    inflection/VerbSave.cpp
    inflection/NounDeclension.cpp
)
list(APPEND KELVARA_SCREEN_SOURCES
    inflection/frmInflectVerb.cpp
    inflection/frmInflectNoun.cpp
)
