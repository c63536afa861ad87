# Lookup: the dictionary entry, the search statement and the window placement rules (engine); the
# main window, the help screen and their parts (screens).
list(APPEND KELVARA_ENGINE_SOURCES
    lookup/DictionaryEntry.cpp
    lookup/EntryLookup.cpp
    lookup/SearchResults.cpp
    lookup/SearchStatement.cpp
    lookup/WindowPlacement.cpp
)
list(APPEND KELVARA_SCREEN_SOURCES
    lookup/CommandButton.cpp
    lookup/DataGrid.cpp
    lookup/MessageBoxes.cpp
    lookup/OneLineList.cpp
    lookup/PaliLineEdit.cpp
    lookup/ScreenFonts.cpp
    lookup/ScreenPlacement.cpp
    lookup/frmHelp.cpp
    lookup/frmMain.cpp
    lookup/frmSearchResults.cpp
)
