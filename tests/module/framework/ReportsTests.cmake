# Listings, preview, the print-screen base, the exports and the printed inconsistency list.
list(APPEND FRAMEWORK_TESTS
    ReportsExportTest.cpp
    ReportsInconsistenciaTest.cpp
    ReportsListagemTest.cpp
    ReportsPrintFormTest.cpp)
