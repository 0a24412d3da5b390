/*
 * Decides whether a price reduction may be released and reads the data that decision rests on.
 * LeFaixasUsuario supplies the bands, VerificaFaixas measures the reduction through MedidasReducao
 * and compares it with them, and a callback, for which PermiteForaDaFaixa is suited, settles what
 * the bands do not cover. The callback keeps the database out of the check itself. No state is
 * held between calls: each reading function opens a new query, so a changed permission or price is
 * seen on the next call.
 */
#include "module/orders/editor/LiberacaoRegras.h"

#include "module/framework/Rotinas.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/LiberacaoMensagens.h"
#include "module/orders/editor/LiberacaoSql.h"
#include "platform/base/Format.h"
#include "platform/db/Query.h"

#include <cmath>

namespace liberacao {

TMedidasReducao MedidasReducao(double anterior, double liberado) {
    TMedidasReducao m;
    // A previous price of 0 yields 0 percent instead of a division by zero. Both measures start
    // from the unrounded difference: 80 released at 70 gives 12.5 percent and an amount of 10,
    // while a price increase gives negative measures.
    m.percentual = anterior == 0 ? 0 : ArredondaDecimais((anterior - liberado) / anterior * 100, 2);
    m.valor = ArredondaDecimais(anterior - liberado, 2);
    return m;
}

TVerificacaoFaixa VerificaFaixas(const std::vector<TFaixa>& faixas, double anterior, double liberado,
                                 const std::function<bool()>& permissao) {
    const TMedidasReducao m = MedidasReducao(anterior, liberado);
    TVerificacaoFaixa v;
    // Handled apart because the refusal further down reads the last band, and back() on an empty
    // vector is undefined.
    if (faixas.empty()) {
        if (permissao()) {
            v.resultado = TResultadoFaixa::ForaDaAlcada;
        } else {
            v.resultado = TResultadoFaixa::Recusada;
            v.mensagem = kMsgSemPermissaoLiberacao.texto;
        }
        return v;
    }
    for (const TFaixa& f : faixas) {
        // Each band is compared in its own unit. For 200 released at 190 the amount is 10 and the
        // percentage 5, so a "V" band of 0 to 8 misses and a following percentage band of 0 to 5
        // accepts.
        const double medida = f.tipo == QLatin1String("V") ? m.valor : m.percentual;
        // The measures have two decimals, so bands of 0 to 5 and 5.01 to 10 leave no gap between
        // them.
        if (f.minimo <= medida && medida <= f.maximo) {
            v.resultado = TResultadoFaixa::DentroDaFaixa;
            return v;
        }
    }
    if (permissao()) {
        v.resultado = TResultadoFaixa::ForaDaAlcada;
        return v;
    }
    // The message names the kind of the last band missed.
    const TFaixa& ultima = faixas.back();
    v.resultado = TResultadoFaixa::Recusada;
    v.mensagem = kMsgSemPermissaoFaixa.texto +
                 (ultima.tipo == QLatin1String("V") ? base::FormatFloat(QStringLiteral("R$ ##,###,##0.0000"), liberado)
                                                    : base::FloatToStr(m.percentual) + QStringLiteral("%"));
    return v;
}

std::vector<TFaixa> LeFaixasUsuario(const QString& usuario, bool agrupadas) {
    auto q = NovaQuery();
    q->SQL.SetText(agrupadas ? kSqlFaixasUsuarioAgrupadas : kSqlFaixasUsuario);
    q->ParamByName(QStringLiteral("USUARIO"))->SetAsString(usuario);
    q->Open();
    std::vector<TFaixa> faixas;
    for (; !q->Eof(); q->Next()) {
        TFaixa f;
        f.tipo = q->FieldByName("TIPO_FAIXA")->AsString();
        // Despite the column names, these limits are amounts when the kind is "V", because
        // VerificaFaixas compares them with the amount of the reduction.
        f.minimo = q->FieldByName("PERCENTUAL_MINIMO")->AsFloat();
        f.maximo = q->FieldByName("PERCENTUAL_MAXIMO")->AsFloat();
        faixas.push_back(f);
    }
    return faixas;
}

bool PermiteForaDaFaixa(const QString& usuario) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlPermissaoUsuario);
    q->ParamByName(QStringLiteral("USUARIO"))->SetAsString(usuario);
    q->Open();
    // A user without a row has no permission; the emptiness test comes first so no field is read
    // then.
    return !q->IsEmpty() && q->FieldByName("PERMITE_PREC_FORA_FX_LIBERACAO")->AsFloat() != 0;
}

std::optional<TPrecoTabela> ConsultaPrecoTabela(const base::Variant& tabela, const base::Variant& produto,
                                                const base::Variant& condicao, double unidade) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlPrecoTabela);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->SetValue(tabela);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetValue(produto);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(condicao);
    q->ParamByName(QStringLiteral("UNIDADE"))->SetAsFloat(unidade);
    q->Open();
    // No row is reported as nullopt, which keeps a missing price apart from a price of 0.
    if (q->IsEmpty()) return std::nullopt;
    TPrecoTabela p;
    p.preco = q->FieldByName("PRECO")->AsFloat();
    p.precoCusto = q->FieldByName("PRECO_CUSTO")->AsFloat();
    // Kept as a Variant so the caller can still tell a null from a 0.
    p.vendaLiberada = q->FieldByName("VENDA_LIBERADA")->Value();
    return p;
}

bool CondicaoAdmitida(const base::Variant& cliente, const base::Variant& tabela, const base::Variant& condicao) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlCondicaoAdmitida);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(cliente);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->SetValue(tabela);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(condicao);
    q->Open();
    return q->FieldByName("ADMITIDA")->AsInteger() > 0;
}

double PesoMinimoDoItem(const QString& tipoQtdeNegociada, double quantidadePrevista, double quantidadeItemFator) {
    if (tipoQtdeNegociada == QLatin1String("P")) return quantidadePrevista;
    if (tipoQtdeNegociada == QLatin1String("I")) return quantidadeItemFator;
    return 0;
}

bool ValorNaoNegativo(const base::Variant& valor) {
    if (valor.isNull()) return true;
    double v = 0;
    if (valor.isNumeric()) {
        v = valor.toFloat();
    } else if (!base::TryStrToFloat(valor.toString().trimmed(), v)) {
        return false;
    }
    // Infinity would pass the comparison with zero, so finiteness is tested too.
    return std::isfinite(v) && v >= 0;
}

}  // namespace liberacao
