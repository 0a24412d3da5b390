#include "host/printforms/HostPrintForms.h"

#include "platform/base/Exceptions.h"
#include "platform/db/Query.h"

#include <memory>

namespace host {

namespace {

const QString kOrdersOfKey0 = QStringLiteral("(SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0)");

std::unique_ptr<db::TQuery> query(const QString& sql) {
    auto q = std::make_unique<db::TQuery>();
    q->SQL.SetText(sql);
    return q;
}

void exec(const QString& sql) { query(sql)->ExecSQL(); }

// Checks the orders and puts them into key 0 of TORQA.CLAUSULA_IN.
void chooseOrders(const std::vector<int64_t>& orders) {
    if (orders.empty())
        throw base::Exception(QStringLiteral("Nenhum pedido informado."));
    auto check = query(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
    for (int64_t order : orders) {
        check->Close();
        check->ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(order);
        check->Open();
        if (check->Fields(0)->AsInteger() == 0)
            throw base::Exception(QStringLiteral("Pedido %1 não encontrado.").arg(order));
    }
    exec(QStringLiteral("DELETE FROM TORQA.CLAUSULA_IN WHERE CHAVE = 0"));
    auto insert = query(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)"));
    for (int64_t order : orders) {
        insert->ParamByName(QStringLiteral("NUMERO"))->SetAsInteger(order);
        insert->ExecSQL();
    }
}

// The first order with its client, load list, company and the numbers of its invoices.
struct FirstOrder {
    int64_t pedido = 0;
    int64_t empresa = 0;
    int64_t romaneio = 0;
    QString cliente, destino, placa, lacre, horaLacre, observacao;
    QString empresaNome, empresaCidade, sif, notas, serie;
};

FirstOrder firstOrder(int64_t pedido) {
    auto q = query(QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, NVL(P.SEQUENCIAL_ROMANEIO, 0) SEQUENCIAL_ROMANEIO, "
        "C.NOME, C.CIDADE || ' - ' || C.UF DESTINO, R.PLACA_VEICULO, R.NUMERO_LACRE, R.HORA_LACRE, "
        "P.OBSERVACAO_CERTIFICADO, E.RAZAO_SOCIAL, E.CIDADE || ' - ' || E.UF CIDADE_EMPRESA, TO_CHAR(E.SIF) SIF "
        "FROM TORQA_VEN.PEDIDO P "
        "JOIN TORQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
        "LEFT JOIN TORQA_VEN.ENTIDADE C ON C.CODIGO_ENTIDADE = P.CODIGO_CLIENTE "
        "LEFT JOIN TORQA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
        "WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"));
    q->ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(pedido);
    q->Open();
    FirstOrder f;
    auto s = [&](int i) { return q->Fields(i)->AsString(); };
    f.pedido = pedido;
    f.empresa = q->Fields(1)->AsInteger();
    f.romaneio = q->Fields(2)->AsInteger();
    f.cliente = s(3);
    f.destino = s(4);
    f.placa = s(5);
    f.lacre = s(6);
    f.horaLacre = s(7);
    f.observacao = s(8);
    f.empresaNome = s(9);
    f.empresaCidade = s(10);
    f.sif = s(11);

    auto notas = query(QStringLiteral(
        "SELECT MIN(NOTA_SAIDA) PRIMEIRA, MAX(NOTA_SAIDA) ULTIMA, MIN(SERIE) SERIE FROM TORQA_MAT.NOTA_SAIDA "
        "WHERE NVL(SITUACAO, 'X') <> 'C' AND SEQUENCIAL_PEDIDO IN ") + kOrdersOfKey0);
    notas->Open();
    if (!notas->Fields(0)->IsNull()) {
        const QString first = notas->Fields(0)->AsString(), last = notas->Fields(1)->AsString();
        f.notas = first == last ? first : first + QStringLiteral(" a ") + last;
        f.serie = notas->Fields(2)->AsString();
    }
    return f;
}

}  // namespace

void RDprint1NewPage(print::TRDprint*, int) {}

QString ReportStatement() {
    return QStringLiteral(
               "SELECT PROD.DESCRICAO,\n"
               "       SUM(ITEM.PESO) PESO,\n"
               "       SUM(ITEM.QUANTIDADE) QUANTIDADE,\n"
               "       PROD.NATUREZA_VOLUME,\n"
               "       CLI.NOME CONSIGNATARIO,\n"
               "       CLI.CIDADE || ' - ' || CLI.UF DESTINO,\n"
               "       (SELECT DECODE(MIN(N2.NOTA_SAIDA), MAX(N2.NOTA_SAIDA), TO_CHAR(MIN(N2.NOTA_SAIDA)),\n"
               "                      TO_CHAR(MIN(N2.NOTA_SAIDA)) || ' a ' || TO_CHAR(MAX(N2.NOTA_SAIDA)))\n"
               "          FROM TORQA_MAT.NOTA_SAIDA N2\n"
               "         WHERE NVL(N2.SITUACAO, 'X') <> 'C' AND N2.SEQUENCIAL_PEDIDO IN %1) NOTAS,\n"
               "       E.RAZAO_SOCIAL REMETENTE,\n"
               "       E.RAZAO_SOCIAL EMBARCADOR,\n"
               "       E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE,\n"
               "       E.NOME_FANTASIA MARCA,\n"
               "       E.NOME_FANTASIA || ' - S.I.F ' || TO_CHAR(E.SIF) ESTABELECIMENTO_ORIGEM,\n"
               "       TO_CHAR(E.SIF) SIF,\n"
               "       'PLACA ' || R.PLACA_VEICULO MEIO_TRANSPORTE,\n"
               "       R.NUMERO_LACRE,\n"
               "       R.HORA_LACRE,\n"
               "       E.CIDADE CIDADE,\n"
               "       MAX(NOTA.DATA_EMISSAO) DATA_EMISSAO,\n"
               "       P.OBSERVACAO_CERTIFICADO,\n"
               "       P.CODIGO_EMPRESA,\n"
               "       R.PLACA_VEICULO,\n"
               "       R.PLACA_VEICULO || ' ' || R.PLACA_CARRETA || ' ' || R.PLACA_CARRETA2 PLACAS,\n"
               "       TO_CHAR(E.SIF) SIF_EMPRESA,\n"
               "       E.NOME_FANTASIA,\n"
               "       PROD.EMBALAGEM,\n"
               "       SUM(ITEM.QUANTIDADE) NUMERO_VOLUMES,\n"
               "       COUNT(*) QTDE_ITEM_NOTA,\n"
               "       P.SEQUENCIAL_PEDIDO,\n"
               "       PROD.SEQUENCIAL_PRODUTO,\n"
               "       (SELECT TO_CHAR(MIN(LE.DATA_PRODUCAO), 'DD/MM/YYYY') || ' A ' || TO_CHAR(MAX(LE.DATA_VALIDADE), 'DD/MM/YYYY')\n"
               "          FROM TORQA_VEN.ITEM_PEDIDO IP\n"
               "          JOIN TORQA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
               "          JOIN TORQA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE\n"
               "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "           AND IP.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO) PRODUCAO_VALIDADE_PRODUTO\n"
               "  FROM TORQA_MAT.NOTA_SAIDA NOTA\n"
               "  JOIN TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
               "  JOIN TORQA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO\n"
               "  JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO\n"
               "  JOIN TORQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
               "  LEFT JOIN TORQA_VEN.ENTIDADE CLI ON CLI.CODIGO_ENTIDADE = P.CODIGO_CLIENTE\n"
               "  LEFT JOIN TORQA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
               " WHERE NVL(NOTA.SITUACAO, 'X') <> 'C'\n"
               "   AND NOTA.SEQUENCIAL_PEDIDO IN %1\n"
               " GROUP BY PROD.DESCRICAO, PROD.NATUREZA_VOLUME, CLI.NOME, CLI.CIDADE, CLI.UF, E.RAZAO_SOCIAL, E.CIDADE,\n"
               "          E.UF, E.NOME_FANTASIA, E.SIF, R.PLACA_VEICULO, R.NUMERO_LACRE, R.HORA_LACRE,\n"
               "          P.OBSERVACAO_CERTIFICADO, P.CODIGO_EMPRESA, R.PLACA_CARRETA, R.PLACA_CARRETA2,\n"
               "          PROD.EMBALAGEM, P.SEQUENCIAL_PEDIDO, PROD.SEQUENCIAL_PRODUTO\n"
               " ORDER BY P.SEQUENCIAL_PEDIDO, PROD.DESCRICAO")
        .arg(kOrdersOfKey0);
}

void PrepareCertificadoInspecao(hostforms::TF_CertificadoInspecao& form, const std::vector<int64_t>& orders) {
    chooseOrders(orders);
    const FirstOrder first = firstOrder(orders.front());
    form.RDprint1->OnNewPage = RDprint1NewPage;

    form.Q_Empresa->SQL.SetText(QStringLiteral(
        "SELECT CODIGO_EMPRESA, CIDADE || ' - ' || UF CIDADE, RAZAO_SOCIAL NOME_EMPRESA, NOME_FANTASIA, SIF "
        "FROM TORQA_FIS.EMPRESA WHERE NVL(ATIVA, 1) = 1 ORDER BY CODIGO_EMPRESA"));
    form.Q_Empresa->Open();
    form.Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), base::Variant::FromInt(first.empresa));

    form.Q_Pedidos->SQL.SetText(QStringLiteral("SELECT * FROM TORQA_VEN.V_PEDIDO WHERE SEQUENCIAL_PEDIDO IN ") +
                                kOrdersOfKey0 + QStringLiteral(" ORDER BY SEQUENCIAL_PEDIDO"));
    form.Q_Pedidos->Open();
    form.DBGrid2->SelectAll();

    form.Q_Verifica_Imprime_Dados->SQL.SetText(QStringLiteral(
        "SELECT IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA FROM TORQA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    form.Q_Verifica_Imprime_Dados->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(first.empresa);
    form.Q_Verifica_Imprime_Dados->Open();

    form.Q_SIF->SQL.SetText(
        QStringLiteral("SELECT DISTINCT SIF FROM (\n"
                       "SELECT LE.CODIGO_SIF SIF\n"
                       "  FROM TORQA_VEN.ITEM_PEDIDO IP\n"
                       "  JOIN TORQA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                       "  JOIN TORQA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE\n"
                       " WHERE IP.SEQUENCIAL_PEDIDO IN %1\n"
                       "UNION\n"
                       "SELECT TO_CHAR(E.SIF) SIF\n"
                       "  FROM TORQA_VEN.PEDIDO P\n"
                       "  JOIN TORQA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                       " WHERE P.SEQUENCIAL_PEDIDO IN %1\n"
                       "   AND NOT EXISTS (SELECT 1 FROM TORQA_VEN.ITEM_PEDIDO IP\n"
                       "                     JOIN TORQA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                       "                    WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
                       ") ORDER BY SIF")
            .arg(kOrdersOfKey0));
    form.Q_SIF->Open();

    form.Q_Relatorio->SQL.SetText(ReportStatement());
    form.Q_Relatorio->Open();

    // A new document: the DIVERSOS decision is open again.
    db::TQuery& r = *form.Q_Relatorio;
    form.Diversos = false;
    form.DiversosDefinido = false;
    form.MargemColuna = 0;
    form.ModeloRodape = 0;
    form.QuantidadeRegistros = r.RecordCount();
    form.NumeroDocumento = int(first.romaneio ? first.romaneio : first.pedido);
    form.TotalQuantidadeRodape = form.TotalPesoRodape = 0;
    for (r.First(); !r.Eof(); r.Next()) {
        form.TotalQuantidadeRodape += r.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        form.TotalPesoRodape += r.FieldByName(QStringLiteral("PESO"))->AsFloat();
    }
    r.First();
    // The document's consignee and destination: those of its first row until the user types
    // others (TakeTypedDocumentValues). Under the billing method "METODO_C" the DIVERSOS rule
    // compares the rows with these, so they must never be left empty.
    form.ConsignatarioInicial = form.ConsignatarioDocumento = r.FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    form.DestinoInicial = form.DestinoDocumento = r.FieldByName(QStringLiteral("DESTINO"))->AsString();
    form.edit_notas->SetText(QString());
    form.edSerie->SetText(first.serie);
}

void TakeTypedDocumentValues(hostforms::TF_CertificadoInspecao& form) {
    const QString consignatario = form.edit_consignatario->Text().trimmed();
    const QString destino = form.edit_destino->Text().trimmed();
    if (!consignatario.isEmpty()) form.ConsignatarioDocumento = consignatario;
    if (!destino.isEmpty()) form.DestinoDocumento = destino;
}

void PrepareCertificadoInspecaoAvulsa(hostforms::TF_CertificadoInspecaoAvulsa& form, const std::vector<int64_t>& orders) {
    chooseOrders(orders);
    const FirstOrder first = firstOrder(orders.front());

    exec(QStringLiteral("DELETE FROM TORQA_VEN.TEMP_CERTIFICADO_AVULSA"));
    exec(QStringLiteral(
             "INSERT INTO TORQA_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIA, SEQUENCIAL_PRODUTO, PESO, VOLUME, NATUREZA)\n"
             "SELECT ROW_NUMBER() OVER (ORDER BY IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO),\n"
             "       IP.SEQUENCIAL_PRODUTO, IP.QUANTIDADE_PESO, IP.QUANTIDADE, PROD.NATUREZA_VOLUME\n"
             "  FROM TORQA_VEN.ITEM_PEDIDO IP\n"
             "  JOIN TORQA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
             " WHERE IP.SEQUENCIAL_PEDIDO IN ") +
         kOrdersOfKey0);
    form.Q_Certificado_Avulsa->SQL.SetText(QStringLiteral(
        "SELECT T.SEQUENCIA, PROD.DESCRICAO, T.PESO, T.VOLUME, T.NATUREZA\n"
        "  FROM TORQA_VEN.TEMP_CERTIFICADO_AVULSA T\n"
        "  JOIN TORQA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
        " ORDER BY T.SEQUENCIA"));
    form.Q_Certificado_Avulsa->Open();

    form.Q_Empresa->SQL.SetText(QStringLiteral(
        "SELECT CODIGO_EMPRESA, CIDADE || ' - ' || UF DESCRICAO_CIDADE FROM TORQA_FIS.EMPRESA "
        "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    form.Q_Empresa->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(first.empresa);
    form.Q_Empresa->Open();

    form.Edit2->SetText(first.cliente);
    if (!first.placa.isEmpty())
        form.Edit3->SetText(QStringLiteral("PLACA: ") + first.placa);
    form.Edit4->SetText(first.destino);
    if (!first.horaLacre.isEmpty())
        form.Edit5->SetText(first.horaLacre.size() == 5 ? first.horaLacre + QStringLiteral(":00") : first.horaLacre);
    form.Edit6->SetText(first.lacre);
    form.Edit8->SetText(first.notas);
    if (!first.serie.isEmpty())
        form.Edit9->SetText(first.serie);
    form.Edit12->SetText(first.empresaCidade);
    form.Edit13->SetText(first.empresaNome);
    form.Edit14->SetText(first.sif.isEmpty() ? QString() : QStringLiteral("S.I.F. ") + first.sif);
    form.Edit15->SetText(first.empresaNome);
    form.Memo1->SetText(first.observacao);
}

}  // namespace host
