# Files of this subsystem: engine files link no widgets; screen files do.
list(APPEND KELVARA_ENGINE_SOURCES
)
list(APPEND KELVARA_SCREEN_SOURCES
)
