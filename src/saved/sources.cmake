# The saved-word list: the store, the list actions and the export.
list(APPEND KELVARA_ENGINE_SOURCES
    saved/SavedWordStore.cpp
)
list(APPEND KELVARA_SCREEN_SOURCES
)
