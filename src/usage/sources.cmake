# Files of this subsystem: engine files link no widgets; screen files do.
list(APPEND KELVARA_ENGINE_SOURCES
    usage/SandhiVariants.cpp
    usage/UsageCheck.cpp
)
list(APPEND KELVARA_SCREEN_SOURCES
    usage/frmCheckUsage.cpp
)
