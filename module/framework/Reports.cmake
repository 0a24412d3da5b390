# Listings, preview, the print-screen base and the spreadsheet and PDF exports.
list(APPEND FRAMEWORK_SOURCES
    C_Print_Form5.cpp
    U_Listagem5.cpp
    U_Preview.cpp
    U_Relatorio_Default5.cpp
    U_RelatorioExportar.cpp
    U_TORQA_Exportacao.cpp)
