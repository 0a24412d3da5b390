/*
 * Works out in memory what distributing an item or an order among store columns would give,
 * leaving the writing to the caller. The quantity checks turn each value into an integer count of
 * thousandths before adding, so sums and comparisons carry no binary fractions. Placement is
 * planned on a copy of the occupied columns, first freeing and then filling, and comes back as two
 * lists to be applied in that order.
 */
#include "module/orders/editor/DistribuicaoRegras.h"

#include "module/orders/editor/DetalheMensagens.h"
#include "platform/base/Exceptions.h"

#include <cmath>
#include <set>

namespace detalhe {

int64_t Milesimos(const base::Variant& valor) {
    if (valor.isNull()) return 0;
    if (valor.type() == base::Variant::Type::Text && valor.rawText().trimmed().isEmpty()) return 0;
    return std::llround(valor.toFloat() * 1000.0);
}

double TotalDistribuido(const TQuantidadesLoja& quantidades, int coluna, const base::Variant& novoValor) {
    int64_t total = 0;
    for (int i = 1; i <= kColunasLoja; ++i)
        total += Milesimos(i == coluna ? novoValor : quantidades[size_t(i - 1)]);
    return double(total) / 1000.0;
}

TChecaDistribuicao ChecaDistribuicao(const TQuantidadesLoja& quantidades, const base::Variant& quantidadeItem) {
    int64_t total = 0;
    for (const base::Variant& q : quantidades) {
        const int64_t m = Milesimos(q);
        // Returns at the first negative, so Negativa wins even when the stores before it already
        // exceed the item.
        if (m < 0) return TChecaDistribuicao::Negativa;
        total += m;
    }
    return total > Milesimos(quantidadeItem) ? TChecaDistribuicao::Excede : TChecaDistribuicao::Aceita;
}

TPlanoLojas PlanejaLojas(const std::map<int, double>& ocupadas, const std::vector<TLojaMarcada>& lojas) {
    TPlanoLojas plano;
    // Working copy: a column freed below can be filled again in the same plan. With {1: 10, 2:
    // 20}, unticking store 10 and ticking store 30 gives liberar [1] and ocupar [(1, 30)].
    std::map<int, double> colunas = ocupadas;
    for (const TLojaMarcada& l : lojas) {
        if (!l.antes || l.selecionado) continue;
        // The scan goes on after a match, so a store held in several columns is freed from them
        // all; erase returns the next valid iterator.
        for (auto it = colunas.begin(); it != colunas.end();) {
            if (it->second == l.codigo) {
                plano.liberar.push_back(it->first);
                it = colunas.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::set<double> presentes;
    for (const auto& [coluna, loja] : colunas) presentes.insert(loja);
    for (const TLojaMarcada& l : lojas) {
        if (l.antes || !l.selecionado || presentes.count(l.codigo)) continue;
        int livre = 0;
        for (int n = 1; n <= kColunasLoja && !livre; ++n)
            if (!colunas.count(n)) livre = n;
        // Throwing drops the whole plan, so the caller never gets a partly placed selection.
        if (!livre) throw base::Exception(kMsgLimiteLojas.texto);
        colunas[livre] = l.codigo;
        // Keeps a store listed twice from taking a second column.
        presentes.insert(l.codigo);
        plano.ocupar.emplace_back(livre, l.codigo);
    }
    return plano;
}

QString LegendaLoja(const base::Variant& codigo, const base::Variant& nomeFantasia) {
    const QString nome = nomeFantasia.isNull() ? QString() : nomeFantasia.toString();
    return codigo.toString() + QLatin1Char('\r') + nome.left(11);
}

}  // namespace detalhe
