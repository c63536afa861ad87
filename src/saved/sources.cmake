# The saved-word list: the store, the list actions and the export; the main window's saved-word area.
list(APPEND KELVARA_ENGINE_SOURCES
    saved/SavedListExport.cpp
    saved/SavedWordList.cpp
    saved/SavedWordStore.cpp
)
list(APPEND KELVARA_SCREEN_SOURCES
    saved/ExportFileDialog.cpp
    saved/SavedWordsPanel.cpp
)
