# Database access, the table layouts, the one error type, grid data sources and messages.
list(APPEND KELVARA_ENGINE_SOURCES
    data/Database.cpp
    data/DatabaseError.cpp
    data/Schema.cpp
    data/TableModel.cpp
)
