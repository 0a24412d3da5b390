/*
 * Ties a re-invoiced order to an occurrence report and its load list, and undoes that tie.
 * AbreContextoBoletim creates and opens two global contexts for one report; the caller then fills
 * in the vehicle and the order, because opening resets both. VinculaPedidoRomaneioBoletim finds or
 * creates the load list, records the order against the report and relates it to the list.
 * DesfazPedidoRefaturado reverses the record and refreshes the report's status fields. The
 * functions at the end are pure rules for plates and for the quantities of a new item.
 */
#include "module/orders/editor/Refaturamento.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/RefaturamentoSql.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"

#include <cmath>
#include <memory>

using base::Variant;
using namespace refaturamento;

// Both pointers stay null until AbreContextoBoletim creates the objects, and FechaContextoBoletim
// deletes them, so a pointer copied elsewhere is invalid after closing.
TF_BoletimOcorrencia* F_BoletimOcorrencia = nullptr;
TF_BoletimOcorrenciaDetalhe* F_BoletimOcorrenciaDetalhe = nullptr;

namespace {

const QString kCR = QStringLiteral("\r");

QString Texto(const std::exception& e) {
    // The base exception carries its text as a QString; other exceptions give bytes, read as
    // UTF-8.
    if (auto* b = dynamic_cast<const base::Exception*>(&e)) return b->Message();
    return QString::fromUtf8(e.what());
}

void AbreRelatorio(db::TQuery& q, double id) {
    // Closing first makes the query run again with the new report's key.
    q.Close();
    q.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(id);
    q.Open();
}

double Id(const db::TQuery& q) {
    // Zero stands for no report, whether the query is closed or found no row.
    return q.Active() && !q.IsEmpty() ? q.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat() : 0;
}

}  // namespace

TF_BoletimOcorrencia::TF_BoletimOcorrencia() {
    MainTable.DatabaseName = kDataBase;
    MainTable.SQL.SetText(kSqlBoletim);
}

void TF_BoletimOcorrencia::AbreBoletim(double IdBoletim) { AbreRelatorio(MainTable, IdBoletim); }
double TF_BoletimOcorrencia::IdBoletim() const { return Id(MainTable); }

TF_BoletimOcorrenciaDetalhe::TF_BoletimOcorrenciaDetalhe() {
    MainTable.DatabaseName = kDataBase;
    MainTable.SQL.SetText(kSqlBoletim);
    // the report screen writes the report; here its fields are only refreshed
    MainTable.CachedUpdates = true;
}

void TF_BoletimOcorrenciaDetalhe::AbreBoletim(double IdBoletim) { AbreRelatorio(MainTable, IdBoletim); }
double TF_BoletimOcorrenciaDetalhe::IdBoletim() const { return Id(MainTable); }

void AbreContextoBoletim(double IdBoletim) {
    // Existing objects are reused, so opening another report keeps the same pointers and only
    // changes their contents.
    if (!F_BoletimOcorrencia) F_BoletimOcorrencia = new TF_BoletimOcorrencia;
    if (!F_BoletimOcorrenciaDetalhe) F_BoletimOcorrenciaDetalhe = new TF_BoletimOcorrenciaDetalhe;
    F_BoletimOcorrencia->AbreBoletim(IdBoletim);
    F_BoletimOcorrenciaDetalhe->AbreBoletim(IdBoletim);
    // Vehicle and order are cleared so that those of a previous report cannot reach a new load
    // list. Callers must set them after this call, not before.
    F_BoletimOcorrenciaDetalhe->Veiculo = TVeiculoBoletim{};
    F_BoletimOcorrenciaDetalhe->Pedido = nullptr;
}

void FechaContextoBoletim() {
    // Deleting a null pointer does nothing, so closing twice or without opening is harmless.
    delete F_BoletimOcorrencia;
    F_BoletimOcorrencia = nullptr;
    delete F_BoletimOcorrenciaDetalhe;
    F_BoletimOcorrenciaDetalhe = nullptr;
}

// ------------------------------------------------------------------ the load-list routines

double RomaneioBoletimRefaturamento(TF_BoletimOcorrenciaDetalhe*, double IdBoletim) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlRomaneioBoletim);
    q->ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(IdBoletim);
    q->Open();
    // Zero means that the report has no load list yet, which VinculaPedidoRomaneioBoletim takes as
    // the signal to create one.
    return q->IsEmpty() ? 0 : q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

void GravaPedidoRefaturadoBoletim(TF_BoletimOcorrenciaDetalhe*, double SequencialRomaneio, double SequencialPedido,
                                  double IdBoletim) {
    try {
        auto q = NovaQuery();
        // When VinculaPedidoRomaneioBoletim calls this, its own scope is already open, so this one
        // is nested inside it and commits first.
        db::TransactionScope escopo(*q->Database());
        q->SQL.SetText(kSqlGravaPedidoRefaturado);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(SequencialPedido);
        q->ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(IdBoletim);
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(SequencialRomaneio);
        q->ExecSQL();
        escopo.Commit();
    } catch (const base::EAbort&) {
        // An abort passes on unchanged; this handler stands first so that the general one below
        // cannot turn it into an error message.
        throw;
    } catch (const std::exception& e) {
        throw base::Exception(QStringLiteral("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! ") +
                              kCR + Texto(e));
    }
}

void VinculaPedidoRomaneioBoletim(TF_BoletimOcorrenciaDetalhe& Contexto, double SequencialPedido, double IdBoletim) {
    auto q = NovaQuery();
    // The scope covers the search for the load list, its creation and both links. An exception at
    // any step leaves before the Commit at the end.
    db::TransactionScope escopo(*q->Database());
    // A list already tied to the report is reused, and then the context's vehicle and order are
    // not needed.
    double romaneio = RomaneioBoletimRefaturamento(&Contexto, IdBoletim);
    if (romaneio == 0) {
        try {
            // The new list copies its company, departure date and sales region from this order, so
            // it must be open and on a row.
            if (!Contexto.Pedido || !Contexto.Pedido->Active() || Contexto.Pedido->IsEmpty())
                throw base::Exception(QStringLiteral("O pedido do Boletim de Ocorrência não está informado."));
            const TVeiculoBoletim& v = Contexto.Veiculo;
            // the vehicle code is checked before anything is taken or written
            Variant codigoVeiculo;
            // A null or blank code leaves codigoVeiculo null, while " 12 " is trimmed and sent as
            // the number 12.
            const QString codigo = v.CodigoVeiculo.isNull() ? QString() : v.CodigoVeiculo.toString().trimmed();
            if (!codigo.isEmpty()) codigoVeiculo = Variant::FromFloat(base::StrToFloat(codigo));
            db::TDataSet& pedido = *Contexto.Pedido;
            // The key is taken before the insert because the links below need it too.
            const double novo = ProximoSequencial(QStringLiteral("Torqa_Ven.SQ_Romaneio"));
            q->SQL.SetText(kSqlInsereRomaneio);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(novo);
            q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(pedido.FieldByName("CODIGO_EMPRESA")->Value());
            q->ParamByName(QStringLiteral("DATA_SAIDA"))->SetValue(pedido.FieldByName("DATA_EMISSAO")->Value());
            q->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))
                ->SetValue(pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value());
            q->ParamByName(QStringLiteral("UF_PLACA"))->SetValue(v.UfPlaca);
            q->ParamByName(QStringLiteral("CODIGO_VEICULO"))->SetValue(codigoVeiculo);
            q->ParamByName(QStringLiteral("NUMERO_LACRE"))->SetValue(v.NumeroLacre);
            q->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->SetValue(v.SequencialTransportadora);
            q->ParamByName(QStringLiteral("PLACA_VEICULO"))->SetValue(FormataPlaca(v.PlacaVeiculo));
            q->ParamByName(QStringLiteral("PLACA_CARRETA"))->SetValue(FormataPlaca(v.PlacaCarreta));
            q->ParamByName(QStringLiteral("PLACA_CARRETA2"))->SetValue(FormataPlaca(v.PlacaCarreta2));
            q->ExecSQL();
            // Set only after the insert has succeeded, so the steps below never use the key of a
            // list that was not written.
            romaneio = novo;
        } catch (const base::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            throw base::Exception(QStringLiteral("Problemas ao Gerar o Romaneio! ") + kCR + Texto(e));
        }
    }
    if (romaneio > 0) {
        GravaPedidoRefaturadoBoletim(&Contexto, romaneio, SequencialPedido, IdBoletim);
        try {
            // The same query object is reused with a new statement, so its parameters have to be
            // set again.
            q->SQL.SetText(kSqlRelacionaPedidoRomaneio);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(SequencialPedido);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(romaneio);
            q->ExecSQL();
        } catch (const base::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            throw base::Exception(QStringLiteral("Problemas ao Relacionar o Pedido com o Romaneio! ") + kCR + Texto(e));
        }
    }
    escopo.Commit();
}

void DesfazPedidoRefaturado(TF_BoletimOcorrenciaDetalhe& Contexto, double SequencialPedido) {
    {
        // The inner block ends the query and its scope before the status is read, so
        // AtualizaSituacaoRefaturamento runs after the commit and sees the undone link.
        auto q = NovaQuery();
        db::TransactionScope escopo(*q->Database());
        q->SQL.SetText(kSqlDesfazPedidoRefaturado);
        q->ParamByName(QStringLiteral("MANTEM_PENDENTE"))->SetAsInteger(Contexto.MantemPendente ? 1 : 0);
        // The report comes from the context's open table; if that is closed, IdBoletim gives 0.
        q->ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(Contexto.IdBoletim());
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(SequencialPedido);
        q->ExecSQL();
        escopo.Commit();
    }
    AtualizaSituacaoRefaturamento(Contexto);
}

void AtualizaSituacaoRefaturamento(TF_BoletimOcorrenciaDetalhe& Contexto) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlSituacaoRefaturamento);
    q->ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(Contexto.IdBoletim());
    q->Open();
    db::TQuery& b = Contexto.MainTable;
    if (q->IsEmpty() || !b.Active()) return;
    // The status is copied only into a report being edited or inserted. In any other state the
    // method returns quietly and the fields keep their old values.
    if (b.State() != db::TDataSetState::dsEdit && b.State() != db::TDataSetState::dsInsert) return;
    b.FieldByName("PENDENTE_REFATURAMENTO")->SetValue(q->FieldByName("PENDENTE_REFATURAMENTO")->Value());
    b.FieldByName("DESC_RAFATURAMENTO")->SetValue(q->FieldByName("DESC_RAFATURAMENTO")->Value());
}

// ------------------------------------------------------------------ rules

Variant FormataPlaca(const Variant& Placa) {
    if (Placa.isNull()) return Placa;
    const QString p = Placa.toString().trimmed();
    // Seven characters are split after the third: "ABC1234" becomes "ABC 1234". Null and every
    // other length, including a plate that already has its space, go back as they came.
    if (p.size() == 7) return Variant::FromText(p.left(3) + QLatin1Char(' ') + p.mid(3, 4));
    return Placa;
}

// Both figures must be above zero: 5 units with no weight left count as nothing remaining.
bool HaRestante(const TRestante& r) { return r.quantidade > 0 && r.peso > 0; }

TNovoItemRefaturado NovoItemRefaturado(const TLinhaBoletim& linha, const TRestante& restante) {
    TNovoItemRefaturado n;
    // With 8 units and 100 kg remaining, an item of type "P" gets 100 and any other type gets 8.
    n.quantidade = linha.tipoUnidade == QStringLiteral("P") ? restante.peso : restante.quantidade;
    n.pesoBruto = restante.pesoBruto;
    // A traceable item not in mode "B" starts locked in mode "L" with nothing shipped. All others
    // take mode "B", unlocked, with the whole remainder counted as shipped.
    if (linha.rastreabilidade != 0 && linha.modoEmbarque != QStringLiteral("B")) {
        n.modoEmbarque = QStringLiteral("L");
        n.trava = 1;
        n.quantidadeExpedido = 0;
        n.quantidadePeso = 0;
    } else {
        n.modoEmbarque = QStringLiteral("B");
        n.trava = 0;
        n.quantidadeExpedido = restante.quantidade;
        n.quantidadePeso = restante.peso;
    }
    // The line's billing quantity is only tested for null and not copied: the new value is pesoBO
    // when the unit is KG and quantidadeBO otherwise. With null, the field keeps its default.
    if (!linha.quantidadeFaturamento.isNull())
        n.quantidadeFaturamento = Variant::FromFloat(linha.unidadeBO != QStringLiteral("KG") ? linha.quantidadeBO : linha.pesoBO);
    return n;
}
