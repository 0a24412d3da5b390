#pragma once
// Every message of the box and pallet reservations, in one table.
#include "module/orders/editor/DetalheMensagens.h"

namespace reserva {

using detalhe::Mostra;
using detalhe::TMensagem;

inline const TMensagem kMsgIncluiCaixas{"reserva-inclui-caixas",
                                        QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"),
                                        ui::mtConfirmation, ui::mbYes | ui::mbNo};
inline const TMensagem kMsgIncluiPallets{"reserva-inclui-pallets",
                                         QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"),
                                         ui::mtConfirmation, ui::mbYes | ui::mbNo};
inline const TMensagem kMsgExcluiCaixa{"reserva-exclui-caixa", QStringLiteral("Deseja excluir a Caixa da reserva?"),
                                       ui::mtConfirmation, ui::mbYes | ui::mbNo};
inline const TMensagem kMsgExcluiPallet{"reserva-exclui-pallet", QStringLiteral("Deseja excluir o Pallet da reserva?"),
                                        ui::mtConfirmation, ui::mbYes | ui::mbNo};
// %1: the boxes (pallets) that another user reserved, or that left the stock, after the list
// was read; the others of the same confirmation were reserved.
inline const TMensagem kMsgCaixasRecusadas{
    "reserva-caixas-recusadas",
    QStringLiteral("As caixas a seguir não estão mais disponíveis (reservadas por outro usuário ou fora do estoque) "
                   "e não foram reservadas: %1"),
    ui::mtWarning, ui::mbOK};
inline const TMensagem kMsgPalletsRecusados{
    "reserva-pallets-recusados",
    QStringLiteral("Os pallets a seguir não estão mais disponíveis como foram listados (reservados por outro usuário "
                   "ou alterados) e não foram reservados: %1"),
    ui::mtWarning, ui::mbOK};

}  // namespace reserva
