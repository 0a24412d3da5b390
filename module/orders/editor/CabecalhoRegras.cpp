#include "module/orders/editor/CabecalhoRegras.h"

#include "module/orders/editor/DetalheSql.h"
#include "platform/base/Format.h"

namespace detalhe {

TListaCategorias ListaCategorias(int filtro, TUsoCategoria uso) {
    const QString restricao = uso == TUsoCategoria::Pesquisa      ? kSqlCategoriaPermitidaEmpresa
                              : uso == TUsoCategoria::Conferencia ? kSqlCategoriaCodigo
                                                                  : QString();
    TListaCategorias l;
    l.empresa = uso == TUsoCategoria::Pesquisa;
    l.codigo = uso == TUsoCategoria::Conferencia;
    switch (filtro) {
    case 1:
        l.sql = kSqlCategoriasCliente.arg(restricao);
        l.cliente = true;
        break;
    case 2:
    case 3:
        l.sql = kSqlCategoriasUniao.arg(restricao, filtro == 2 ? QStringLiteral("DESC") : QStringLiteral("ASC"));
        l.representante = l.cliente = true;
        break;
    default:
        l.sql = kSqlCategoriasRepresentante.arg(restricao);
        l.representante = true;
        break;
    }
    return l;
}

bool PropoeCategoria(int quantidade, bool primeiraPadrao, bool inserindo, bool semCategoria) {
    return (quantidade == 1 || primeiraPadrao) && (inserindo || semCategoria);
}

TPropostaTabela PropoeTabela(int tabelasCliente, int tabelasRepresentante) {
    TPropostaTabela p;
    if (tabelasCliente > 0) {
        p.origem = TOrigemTabela::Cliente;
        p.preenche = true;
        p.campoAberto = tabelasCliente >= 2;
        p.ok = true;
        return p;
    }
    if (tabelasRepresentante == 1) {
        p.origem = TOrigemTabela::Representante;
        p.preenche = true;
        p.campoAberto = false;
        p.ok = true;
    } else if (tabelasRepresentante > 1) {
        p.origem = TOrigemTabela::Representante;
        p.mexe = false;
    }
    return p;
}

TResultadoTabela AvaliaTabela(bool ultimaOcorrenciaBloqueada, bool pertence) {
    if (ultimaOcorrenciaBloqueada) return TResultadoTabela::Bloqueada;
    return pertence ? TResultadoTabela::Aceita : TResultadoTabela::NaoPertence;
}

TFlagsTabela FlagsTabela(const QString& tipoQtdeNegociada, double variacaoUnidadeVendida) {
    TFlagsTabela f;
    f.mixProduto = tipoQtdeNegociada == QStringLiteral("P") && variacaoUnidadeVendida == 1;
    f.porItem = tipoQtdeNegociada == QStringLiteral("I") && variacaoUnidadeVendida == 1;
    f.colunasUnidades = variacaoUnidadeVendida > 0;
    return f;
}

TResultadoCondicao AvaliaCondicao(bool conhecida, bool doCliente, bool temParcelas, bool daTabela) {
    if (!conhecida || !doCliente) return TResultadoCondicao::NaoAutorizada;
    if (!temParcelas) return TResultadoCondicao::SemParcelas;
    if (!daTabela) return TResultadoCondicao::ForaDaTabela;
    return TResultadoCondicao::Aceita;
}

TResultadoEspecie AvaliaEspecie(const TEntradaEspecie& e) {
    if (e.temCondicao && !e.permitida) return TResultadoEspecie::NaoPermitida;
    if (e.buscaEspecieCobrancaVenda == 0) {
        if (e.especiePagamentoCliente != 0) {
            if (!e.naListaDoCliente) return TResultadoEspecie::NaoEDoCliente;
        } else if (!e.naListaDoRepresentante) {
            return TResultadoEspecie::NaoEDoRepresentante;
        }
    }
    return TResultadoEspecie::Aceita;
}

TPropostaEspecie PropoeEspecie(int quantidade, int totalPadrao, int buscaEspecieCobrancaVenda) {
    TPropostaEspecie p;
    if (quantidade == 1) {
        p.preencheDoCliente = true;
        p.travaCampo = true;
        p.ok = true;
        return p;
    }
    p.preencheDoCliente = totalPadrao == 1;
    p.travaCampo = buscaEspecieCobrancaVenda != 0;
    p.buscaRepresentante = quantidade > 1 && totalPadrao == 0;
    return p;
}

QString MinimoParcela(const QString& validaMinimoParcelas, double valorMinimoParcela) {
    if (validaMinimoParcelas.trimmed() != QStringLiteral("1")) return QStringLiteral("Não há");
    return base::FormatFloat(QStringLiteral(",0.00"), valorMinimoParcela);
}

TPassoCabecalho PassoCabecalhoCliente(bool inserindo, const TFlagsCliente& f) {
    if (!inserindo) return TPassoCabecalho::Nada;
    if (f.Agente_OK && f.Cliente_OK && f.Secao_OK && f.Categoria_OK && f.TabelaPreco_OK && f.CondicaoPagamento_OK &&
        f.EspeciePagamento_OK && f.NotaDevolucao_Ok && f.DataEntrega_OK && f.QuantidadePrevista_OK)
        return TPassoCabecalho::Adiciona;
    if (!f.Agente_OK) return TPassoCabecalho::Nada;
    // The focus table as the screen has it: each flag sends the focus to the field before the
    // one it concerns.
    if (!f.Cliente_OK) return TPassoCabecalho::DBEdit1;
    if (!f.Secao_OK) return TPassoCabecalho::DBEdit4;
    if (!f.Categoria_OK) return TPassoCabecalho::DBEdit9;
    if (!f.TabelaPreco_OK) return TPassoCabecalho::DBEdit3;
    if (!f.CondicaoPagamento_OK) return TPassoCabecalho::DBEdit5;
    if (!f.EspeciePagamento_OK) return TPassoCabecalho::DBEdit6;
    if (!f.NotaDevolucao_Ok) return TPassoCabecalho::DBEdit11;
    if (!f.DataEntrega_OK) return TPassoCabecalho::DBNotaDevolucao;
    return TPassoCabecalho::edtQuantidadePrevista;
}

}  // namespace detalhe
