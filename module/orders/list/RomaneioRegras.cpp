#include "module/orders/list/RomaneioRegras.h"

#include "platform/base/Format.h"

#include <QStringList>

namespace romaneio {

QString TSeparacao::TextoMarchant() const {
    QString texto;
    for (double p : Marchant) texto += QString::number(p, 'f', 0) + QStringLiteral(", ");
    return texto;
}

QString FormataPeso(double peso) { return base::FormatFloat(QStringLiteral("###,###,##0.000"), peso) + QStringLiteral(" KG"); }

QString TextoOrdenado(const QString& sql, const QString& campo) {
    static const QString kWhere = QStringLiteral("/* Clausula WHERE */");
    static const QString kOrderBy = QStringLiteral("/* Clausula ORDER BY */");
    QStringList linhas = sql.split(QLatin1Char('\n'));
    int ultima = -1;
    for (int i = 1; i < linhas.size(); ++i)
        if (linhas[i].contains(kOrderBy)) ultima = i;
    if (ultima >= 0) {
        while (linhas.size() > ultima) linhas.removeLast();
    } else {
        linhas << kWhere;
    }
    linhas << kOrderBy << QStringLiteral("ORDER BY \"") + campo + QStringLiteral("\"");
    return linhas.join(QLatin1Char('\n'));
}

bool VemDepois(const TPosicaoLista& a, const TPosicaoLista& b, bool carregamento) {
    if (a.Nula != b.Nula) return b.Nula;
    if (!a.Nula) {
        auto chave = [carregamento](int ordem) { return !carregamento && ordem == 0 ? 9999 : ordem; };
        if (chave(a.Ordem) != chave(b.Ordem)) return chave(b.Ordem) > chave(a.Ordem);
    }
    return b.NumeroPedido > a.NumeroPedido;
}

}  // namespace romaneio
