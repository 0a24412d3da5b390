# The module's base screens (single form, OK/Cancel dialog, consult, record editor, browse grid).
list(APPEND FRAMEWORK_SOURCES
    C_Consult_Form5.cpp
    C_DetailGrid5.cpp
    C_EntryGrid5.cpp
    C_Filter.cpp
    C_Global_Form5.cpp
    C_Single_Form5.cpp)
