#include "module/orders/list/PedidoImpressaoRegras.h"

#include "platform/base/Format.h"
#include "platform/print/TextPrinter.h"

namespace pedidos {

bool QuebraAntesDoPedido(TFormatoPagina formato, bool primeiro, int& vQtdePedidos) {
    switch (formato) {
    case TFormatoPagina::Continuo: return false;
    case TFormatoPagina::UmPorPagina: return !primeiro;
    case TFormatoPagina::DoisPorPagina:
        if (vQtdePedidos >= 3) {
            vQtdePedidos = 1;
            return !primeiro;
        }
        return false;
    }
    return false;
}

QString MascaraValorUnitario(int QtdeDecimal) {
    return QtdeDecimal >= 3 ? QStringLiteral("#,0.0000") : QStringLiteral("#,0.00");
}

namespace {

const QString kRegua = QString(80, QLatin1Char('-'));

void ImpDireita(print::TRDprint& p, int linha, int colunaFinal, const QString& texto) {
    p.Imp(linha, colunaFinal - print::CellCount(texto) + 1, texto);
}

}  // namespace

void ConfiguraMatricial(print::TRDprint& p, TFormatoPagina formato) {
    p.TamanhoQteColunas = 80;
    p.FonteTamanhoPadrao = print::S10cpp;
    p.TamanhoQteLPP = print::Seis;
    p.FonteGrafica = QStringLiteral("Courier New");
    p.Impressora = print::Epson;
    p.PortaComunicacao = QStringLiteral("LPT1");
    p.TamanhoQteLinhas = formato == TFormatoPagina::UmPorPagina ? 33 : 66;
    p.Titulo = QStringLiteral("Impressão de Pedidos");
}

void ImprimeMatricial(print::TRDprint& p, const std::vector<TPedidoMatricial>& pedidos, TFormatoPagina formato) {
    int noPagina = 0;  // orders begun on the current page
    for (size_t n = 0; n < pedidos.size(); ++n) {
        const TPedidoMatricial& o = pedidos[n];
        int L = 1;
        if (n > 0) {
            if (formato == TFormatoPagina::UmPorPagina || noPagina >= 2) {
                p.Novapagina();
                noPagina = 0;
            } else {
                L = 35;
            }
        }
        ++noPagina;
        p.Imp(L + 1, 2, QStringLiteral("PEDIDO ") + o.Numero);
        ImpDireita(p, L + 1, 80, QStringLiteral("DATA ") + base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), o.Emissao));
        p.Imp(L + 2, 1, kRegua);
        p.Imp(L + 3, 2, (QStringLiteral("CLIENTE    ") + o.CodigoCliente + QStringLiteral(" - ") + o.NomeCliente).left(49));
        p.Imp(L + 3, 50, (QStringLiteral("VENDEDOR ") + o.Vendedor).left(40));
        p.Imp(L + 4, 2, QStringLiteral("ENDERECO   ") + o.Endereco);
        p.Imp(L + 4, 50, QStringLiteral("BAIRRO   ") + o.Bairro);
        p.Imp(L + 5, 2, QStringLiteral("CIDADE     ") + o.Cidade + QStringLiteral("-") + o.Uf);
        p.Imp(L + 5, 50, QStringLiteral("FONE     ") + o.Fone);
        p.Imp(L + 6, 2, QStringLiteral("COND PAGTO ") + o.CondicaoPagamento + QStringLiteral(" - ") + o.Especie);
        p.Imp(L + 7, 1, kRegua);
        p.Imp(L + 8, 2, QStringLiteral("PRODUTO"));
        p.Imp(L + 8, 10, QStringLiteral("DESCRIÇÃO"));
        p.Imp(L + 8, 52, QStringLiteral("UNID."));
        p.Imp(L + 8, 60, QStringLiteral("QTDE"));
        ImpDireita(p, L + 8, 80, QStringLiteral("UNITÁRIO"));
        p.Imp(L + 9, 1, kRegua);
        const QString mascaraPreco = o.QtdeDecimal >= 3 ? QStringLiteral(",0.0000#") : QStringLiteral(",0.00#");
        int linha = L + 10;
        for (const TItemMatricial& i : o.Itens) {
            if (linha >= L + 26) {
                // The marker goes on the block's line 26 (27 or 61: never over the first
                // order of a page) and the items stop above it, so it covers no price.
                ImpDireita(p, L + 26, 80, QStringLiteral("**Continua**"));
                p.Novapagina();
                noPagina = 1;
                linha = L + 11;
            }
            p.Imp(linha, 2, i.Codigo);
            p.Imp(linha, 10, i.Descricao.left(40));
            p.Imp(linha, 52, i.Unidade);
            p.Imp(linha, 60, base::FormatFloat(QStringLiteral(",0.00#"), i.Quantidade));
            ImpDireita(p, linha, 80, base::FormatFloat(mascaraPreco, i.ValorUnitario));
            ++linha;
        }
        p.Imp(L + 28, 3, QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"));
        p.Imp(L + 29, 3, QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES"));
    }
}

}  // namespace pedidos
