#pragma once
// Rules of the order printouts that need no screen: where the page breaks fall between
// orders, and the text layout "Venda (Matricial)" for pre-printed continuous paper.
#include "platform/base/DateTime.h"

#include <QString>
#include <vector>

namespace print {
class TRDprint;
}

namespace pedidos {

// The page format of the print form (RadioGroup2), in its order.
enum class TFormatoPagina { Continuo = 0, UmPorPagina = 1, DoisPorPagina = 2 };

// Before an order header of the reports: whether it starts a new page. `vQtdePedidos` is the
// form's counter (1 when the report starts; the header's after-print adds 1): with two per
// page, the order that finds it at 3 starts a page and sets it back to 1.
bool QuebraAntesDoPedido(TFormatoPagina formato, bool primeiro, int& vQtdePedidos);

// The unit-price mask of the sales report: four decimals when some price of the order has
// three or more.
QString MascaraValorUnitario(int QtdeDecimal);

struct TItemMatricial {
    QString Codigo;
    QString Descricao;
    QString Unidade;  // TIPO_UNIDADE_MEDIDA_PRODUTO
    double Quantidade = 0;
    double ValorUnitario = 0;
};

struct TPedidoMatricial {
    QString Numero;
    base::TDateTime Emissao = 0;
    QString CodigoCliente;
    QString NomeCliente;
    QString Vendedor;    // the agent's trade name
    QString Endereco;    // street and number
    QString Bairro;
    QString Cidade;
    QString Uf;
    QString Fone;
    QString CondicaoPagamento;
    QString Especie;
    int QtdeDecimal = 0;
    std::vector<TItemMatricial> Itens;
};

// Sets the text printer up for the layout (80 columns at 10 cpi, 6 lpi, 33 lines for one
// order per page and 66 otherwise) and prints the orders into an open job.
void ConfiguraMatricial(print::TRDprint& p, TFormatoPagina formato);
void ImprimeMatricial(print::TRDprint& p, const std::vector<TPedidoMatricial>& pedidos, TFormatoPagina formato);

}  // namespace pedidos
