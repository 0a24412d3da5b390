#pragma once
// Rules of an order item's export data, without widgets: when the tab and the indirect-export
// box show, the item's kilograms and the exported quantity against them.
#include <QString>

namespace exportacao {

// The tab shows only while the configuration's utiliza_exportacao is 0 and the order's
// category is an export one ("EXP"); the indirect-export box besides for indirect sales.
struct TAbaExportacao {
    bool aba = false;
    bool indireta = false;
};
TAbaExportacao ConfiguraAba(int utilizaExportacao, const QString& subOperacao, int vendaExportacaoIndireta);

// Weight of one unit: the product's when an item by units has no average weight stored.
double PesoPorUnidade(bool porUnidade, double pesoMedio, double pesoProduto);
// The item's kilograms: its quantity when sold by kilograms, else units x weight.
double QuantidadeQuilos(bool porQuilos, double quantidade, double quantidadeItem, double peso);

// E (stored references) against Q (the item's kilograms), both to the third decimal:
// -1 below, 0 equal, 1 above.
int ComparaExportada(double exportada, double quantidade);
// The refusal's text for a comparison of -1 or 1.
QString TextoExportadaDiferente(int comparacao, double exportada, double quantidade);

}  // namespace exportacao
