#include "module/orders/list/PedidoValidacaoRegras.h"

#include "module/orders/list/PedidoValidacaoMensagens.h"

namespace pedidos {

namespace {
bool EhNumero(const base::Variant& v, double n) { return !v.isNull() && v.toFloat() == n; }
}  // namespace

QString TipoFrete(const base::Variant& modalidadeFrete) {
    for (double f : {1.0, 2.0, 4.0})
        if (EhNumero(modalidadeFrete, f)) return QStringLiteral("F");
    return QStringLiteral("C");
}

bool FreteCobradoRecusado(const base::Variant& modalidadeFrete, const base::Variant& cobrarFreteVenda) {
    // An empty mode reads as 0.
    const bool zeroOuTres = modalidadeFrete.isNull() || EhNumero(modalidadeFrete, 0) || EhNumero(modalidadeFrete, 3);
    return !zeroOuTres && EhNumero(cobrarFreteVenda, 1);
}

QString TextoSituacaoSefaz(QChar situacao) {
    if (situacao == QLatin1Char('H')) return kSefazHabilitado;
    if (situacao == QLatin1Char('B')) return kSefazBloqueado;
    return kSefazNaoConsultado;
}

}  // namespace pedidos
