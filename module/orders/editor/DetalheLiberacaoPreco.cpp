// The order detail's price release: "Liberar Preço de Venda" drives the hidden release list
// the detail created with itself, altering the release that already matches the current item
// or inserting one prefilled from the order and the item.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/LiberacaoMensagens.h"
#include "module/orders/editor/LiberacaoRegras.h"
#include "module/orders/editor/LiberacaoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_LiberacaoPreco.h"
#include "module/orders/editor/U_LiberacaoPrecoDetalhe.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"

#include <cmath>

using namespace liberacao;
using base::Variant;

// The list is returned, not stored: the destroyed handler compares against F_LiberacaoPreco, so it
// has an effect only once the caller has put this pointer there.
TF_LiberacaoPreco* NovaListaLiberacaoPreco(TF_DigitacaoPedidoDetalhe& detalhe) {
    auto* lista = new TF_LiberacaoPreco(&detalhe);
    ui::Application()->AdoptForm(lista);
    // Passing detalhe as the context object ends the connection when the detail dies, so the
    // captured reference is not used afterwards. lista is only compared, not dereferenced, because
    // its derived part is already gone when destroyed is emitted.
    QObject::connect(lista, &QObject::destroyed, &detalhe, [&detalhe, lista] {
        // The comparison protects a list assigned later: the end of an old one must not clear the
        // pointer to its successor.
        if (detalhe.F_LiberacaoPreco == lista) detalhe.F_LiberacaoPreco = nullptr;
    });
    return lista;
}

void TF_DigitacaoPedidoDetalhe::LigaEventosLiberacaoPreco() {
    btnLiberarPrecoVenda->OnClick = [this](ui::TObject* s) { btnLiberarPrecoVendaClick(s); };
}

void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick(ui::TObject*) {
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
    // The cast gives null both for an absent list and for a form of another type, so one test
    // covers the two.
    auto* lista = dynamic_cast<TF_LiberacaoPreco*>(F_LiberacaoPreco);
    if (!lista || !lista->F_LiberacaoPrecoDetalhe)
        throw base::Exception(QStringLiteral("A lista de liberações de preço não está disponível."));
    if (Campo("RESTANTE_MIX_PRODUTO").toFloat() > 0) {
        Mostra(kMsgRestanteMix);
        return;
    }
    TF_LiberacaoPrecoDetalhe& editor = *lista->F_LiberacaoPrecoDetalhe;
    const auto item = [this](const char* nome) {
        db::TField* f = Q_Item_Pedido.FindField(QString::fromLatin1(nome));
        return f ? f->Value() : Variant();
    };
    // The minimum a new release of this item records is the one its search compares, so a
    // second click finds the release the first one wrote.
    const double minimo = PesoMinimoDoItem(Campo("TIPO_QTDE_NEGOCIADA").toString(), Campo("QUANTIDADE_PREVISTA").toFloat(),
                                           item("QUANTIDADE_ITEM_FATOR").toFloat());
    const double empresa = Campo("CODIGO_EMPRESA").toFloat();
    // Undoes what the click lends to the hidden forms and reopens the item query to read the rows
    // again. Exits after the try begins must pass through here, or the next use of the list would
    // find the old prefill and restriction.
    const auto fim = [&] {
        editor.vLiberacaoTelaPedido.clear();
        lista->vLiberacaoUnica = Variant();
        Q_Item_Pedido.Close();
        Q_Item_Pedido.Open();
    };
    try {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlLiberacaoDoItem);
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
        q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(Campo("CODIGO_REPRESENTANTE"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->SetValue(Campo("SEQUENCIAL_TABELA_PRECO"));
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(empresa);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetValue(item("SEQUENCIAL_PRODUTO"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(item("SEQUENCIAL_ITEM_PEDIDO"));
        // The floor drops the time of day, so 45000.75 is searched as 45000.
        q->ParamByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDate(std::floor(Campo("DATA_EMISSAO").toDate()));
        q->ParamByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(minimo);
        q->Open();

        // Never a release of a company the user may not use, never the list's other company.
        lista->DBLookupComboBox1->SetKeyValue(Variant::FromFloat(empresa));
        // Setting the key and reading the selection back is the test: a company the combo does not
        // hold leaves a different value selected.
        if (lista->EmpresaSelecionada() != empresa) {
            Mostra(kMsgEmpresaNaoPermitida, QString::number(empresa, 'f', 0));
            fim();
            return;
        }
        // The reference r taken below points into this one-entry vector, so it must not be resized
        // before the button click returns.
        editor.vLiberacaoTelaPedido.assign(1, TLiberacaoTelaPedido{});
        // The hidden list reads only what the button needs: the release found, or none.
        const Variant encontrada = q->IsEmpty() ? Variant() : q->FieldByName("ID_LIBERACAO_PRECO")->Value();
        // -1 means that no release was found, while an empty Variant, which fim restores, means
        // that no restriction is set. The value must be in place before B_LocalizaClick runs.
        lista->vLiberacaoUnica = encontrada.isNull() ? Variant::FromInt(-1) : encontrada;
        lista->B_LocalizaClick(lista->B_Localiza);
        TLiberacaoTelaPedido& r = editor.vLiberacaoTelaPedido.front();
        if (!encontrada.isNull()) {
            // The alteration works on the list's current row, so the release must be located
            // first; one the query found but the list lacks ends here with a message.
            if (!lista->MainTable.Locate(QStringLiteral("ID_LIBERACAO_PRECO"), encontrada)) {
                Mostra(kMsgLiberacaoForaDaLista, encontrada.toString());
                fim();
                return;
            }
            r.PRECO_LIBERADO = item("VALOR_UNITARIO").toFloat();
            // Both branches call B_NovoClick; the button passed as sender is what tells altering
            // from inserting.
            lista->B_NovoClick(lista->B_Altera);
        } else {
            // The prefill takes the entity codes of client and representative, while the search
            // above binds CODIGO_CLIENTE and CODIGO_REPRESENTANTE. The two pairs are separate
            // fields and must not be swapped.
            r.CODIGO_CLIENTE = Campo("CODIGO_ENTIDADE_CLIENTE").toFloat();
            r.CODIGO_EMPRESA = empresa;
            r.CODIGO_REPRESENTANTE = Campo("CODIGO_ENTIDADE_REPRESENTANTE").toFloat();
            r.SEQUENCIAL_TABELA_PRECO = Campo("SEQUENCIAL_TABELA_PRECO").toFloat();
            r.NUMERO_TABELA = Campo("NUMERO_TABELA").toString();
            r.CODIGO_PRODUTO = item("CODIGO_PRODUTO").toFloat();
            r.PRECO_LIBERADO = item("VALOR_UNITARIO").toFloat();
            r.DATA = Campo("DATA_EMISSAO").toDate();
            r.PESO_MINIMO_LIBERACAO = minimo;
            r.SEQUENCIAL_CONDICAO_PAGAMENTO = Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toFloat();
            r.CODIGO_CONDICAO_PAGAMENTO = Campo("CODIGO_CONDICAO_PAGAMENTO").toString();
            r.SEQUENCIAL_ITEM_PEDIDO = item("SEQUENCIAL_ITEM_PEDIDO").toFloat();
            lista->B_NovoClick(lista->B_Novo);
        }
    } catch (...) {
        // Cleans up before rethrowing, so a failed query or click leaves no prefill behind and the
        // caller still sees the error.
        fim();
        throw;
    }
    fim();
}
