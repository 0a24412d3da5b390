#include "module/printing/common/ConsultasC1.h"

#include "module/framework/U_TORQA.h"

namespace printing {

namespace {

// The columns both per-invoice queries share up to NUMERO_LACRE.
QStringList colunasComuns() {
    return {
        QStringLiteral("SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO,"),
        QStringLiteral("       PROD.ESPECIE_VOLUME NATUREZA_VOLUME,"),
        QStringLiteral("       EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,"),
        QStringLiteral("       EMPRESA.CIDADE CIDADE,"),
        QStringLiteral("       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,"),
        QStringLiteral("       EMPRESA.RAZAO_SOCIAL REMETENTE,"),
        QStringLiteral("       MAX(NVL(NOTA.MARCA, ' ')) MARCA,"),
        QStringLiteral("       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,"),
        QStringLiteral("       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,"),
        QStringLiteral("       EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,"),
        QStringLiteral("       EMPRESA.RAZAO_SOCIAL EMBARCADOR,"),
        QStringLiteral("       SUBSTR(TORQA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,"),
        QStringLiteral("       ROMANEIO.PLACA_VEICULO PLACA_VEICULO,"),
        QStringLiteral("       MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,"),
        QStringLiteral("       MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,"),
        QStringLiteral("       MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,"),
        QStringLiteral("       MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,"),
        QStringLiteral("       TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,"),
        QStringLiteral("       ROMANEIO.NUMERO_LACRE NUMERO_LACRE,"),
    };
}

QStringList somas() {
    return {
        QStringLiteral("       DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE,"),
        QStringLiteral("       DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO,"),
        QStringLiteral("       COUNT(*) OVER() QUANTIDADE_TOTAL,"),
        QStringLiteral("       SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL,"),
        QStringLiteral("       NOTA.DATA_EMISSAO DATA_EMISSAO,"),
    };
}

QStringList tabelasEFiltros() {
    return {
        QStringLiteral("  FROM TORQA_MAT.NOTA_SAIDA NOTA,"),
        QStringLiteral("       TORQA_FIN.CLIENTE,"),
        QStringLiteral("       TORQA_FIS.EMPRESA,"),
        QStringLiteral("       TORQA_VEN.ROMANEIO,"),
        QStringLiteral("       TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM,"),
        QStringLiteral("       TORQA_VEN.PRODUTO PROD,"),
        QStringLiteral("       TORQA_VEN.PEDIDO PED,"),
        QStringLiteral("       TORQA_VEN.COMPOSICAO_CERTIFICADO C"),
        QStringLiteral(" WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)"),
        QStringLiteral("   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)"),
        QStringLiteral("   AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')"),
    };
}

const QString kDecodes = QStringLiteral(
    "       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,\n"
    "       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,\n"
    "       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO");

QStringList porNota(bool observacao) {
    QStringList l;
    l << QStringLiteral("SELECT TMP.*,");
    for (const QString& s : kDecodes.split(QLatin1Char('\n'))) l << s;
    if (observacao) {
        l.back() += QLatin1Char(',');
        l << QStringLiteral("       COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA");
    }
    l << QStringLiteral("  FROM (");
    l << colunasComuns();
    l << QStringLiteral("       NOTA.NOTA_SAIDA NOTAS,");
    l << somas();
    l << QStringLiteral("       PROD.SIF SIF,") << QStringLiteral("       PROD.CODIGO_PRODUTO CODIGO_PRODUTO,");
    if (observacao)
        l << QStringLiteral("       PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO,")
          << QStringLiteral("       PED.OBSERVACAO_CERTIFICADO OBSERVACAO_CERTIFICADO");
    else
        l << QStringLiteral("       PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO");
    l << tabelasEFiltros();
    l << QStringLiteral(" GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME, PROD.CODIGO_PRODUTO,")
      << QStringLiteral("          EMPRESA.CIDADE||' - '||EMPRESA.UF, EMPRESA.CIDADE, EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,")
      << QStringLiteral("          EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.RAZAO_SOCIAL,")
      << QStringLiteral("          ROMANEIO.NUMERO_LACRE, ROMANEIO.DATA_SAIDA, ROMANEIO.CODIGO_VEICULO, ROMANEIO.PLACA_VEICULO,")
      << (observacao ? QStringLiteral("          NOTA.DATA_EMISSAO, NOTA.NOTA_SAIDA, PED.SEQUENCIAL_PEDIDO, PED.OBSERVACAO_CERTIFICADO, PROD.SIF,")
                     : QStringLiteral("          NOTA.DATA_EMISSAO, NOTA.NOTA_SAIDA, PED.SEQUENCIAL_PEDIDO, PROD.SIF,"))
      << QStringLiteral("          C.QUANTIDADE, C.PERCENTUAL, C.DESCRICAO) TMP")
      << QStringLiteral(" ORDER BY NOTAS, CODIGO_PRODUTO");
    return l;
}

}  // namespace

QStringList ConsultaPorNota() { return porNota(false); }
QStringList ConsultaPorNotaObservacao() { return porNota(true); }

QString ConsultaGuiaFaixaNotas() {
    QStringList l;
    l << QStringLiteral("SELECT TMP.*,")
      << QStringLiteral("       DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS,");
    for (const QString& s : kDecodes.split(QLatin1Char('\n'))) l << s;
    l << QStringLiteral("  FROM (");
    l << colunasComuns();
    l << QStringLiteral("       MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI,")
      << QStringLiteral("       MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM,");
    l << somas();
    l << QStringLiteral("       EMPRESA.SIF SIF,") << QStringLiteral("       PROD.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO,")
      << QStringLiteral("       PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO,")
      << QStringLiteral("       PROD.CODIGO_PRODUTO CODIGO_PRODUTO");
    l << tabelasEFiltros();
    l << QStringLiteral(" GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME, PROD.SEQUENCIAL_PRODUTO,")
      << QStringLiteral("          PROD.CODIGO_PRODUTO, EMPRESA.CIDADE||' - '||EMPRESA.UF, EMPRESA.CIDADE, EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,")
      << QStringLiteral("          EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.RAZAO_SOCIAL,")
      << QStringLiteral("          ROMANEIO.NUMERO_LACRE, ROMANEIO.DATA_SAIDA, ROMANEIO.CODIGO_VEICULO, ROMANEIO.PLACA_VEICULO,")
      << QStringLiteral("          NOTA.DATA_EMISSAO, PED.SEQUENCIAL_PEDIDO, EMPRESA.SIF, C.QUANTIDADE, C.PERCENTUAL, C.DESCRICAO) TMP")
      << QStringLiteral(" ORDER BY CODIGO_PRODUTO");
    return l.join(QLatin1Char(' '));
}

void SubstituiConsulta(db::TQuery& query, const QStringList& linhas) {
    query.Close();
    query.SQL.Clear();
    for (const QString& linha : linhas) query.SQL.Add(linha);
    query.Open();
}

void PreparaSQLGuiaTirelo(db::TQuery& Q_Relatorio) {
    Q_Relatorio.Close();
    Q_Relatorio.SQL.Clear();
    Q_Relatorio.SQL.Add(ConsultaGuiaFaixaNotas());
    Q_Relatorio.Open();
}

void PreencheClausulaInPedidosSelecionados(hostforms::TF_CertificadoInspecao& form) {
    db::TQuery& pedidos = *form.Q_Pedidos;
    const std::vector<db::TBookmark> selecionados = form.DBGrid2->SelectedRows();
    const db::TBookmark posicao = pedidos.GetBookmark();
    LimpaClausulaIn(0);
    try {
        for (db::TBookmark b : selecionados) {
            pedidos.GotoBookmark(b);
            InsereClausulaIn(0, base::Variant::FromFloat(pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat()));
        }
    } catch (...) {
        if (posicao && pedidos.BookmarkValid(posicao)) pedidos.GotoBookmark(posicao);
        throw;
    }
    if (posicao && pedidos.BookmarkValid(posicao)) pedidos.GotoBookmark(posicao);
}

}  // namespace printing
