#pragma once
// Demo rows for typing a new order's header under the company's region filter ("R") and team
// filter ("E"): the host's user gets every sales region, and representative 501 (of region 1
// and team EQ01) a client of its own, "Empório da Digitação", with a postal address that can
// be invoiced, a credit situation "DIGITAÇÃO DE PEDIDOS" that allows two conditions ("14"
// principal, "2128"), two payment species of its own (boleto, its default, and cash), one category of its own
// ("Bonificação", for the client and union filter kinds) and four price tables of the
// representative, three of them also the client's: "TABELA ÚNICA DIGITAÇÃO" ('UN', the
// client's default), "TABELA POR ITEM DIGITAÇÃO" ('CO', priced for "14" only),
// "TABELA CONDIÇÃO DIGITAÇÃO" ('CA', for "14" and "AV", the representative's only) and
// "TABELA BLOQUEADA DIGITAÇÃO" ('CA', whose latest occurrence blocks it). Fixed values, no
// random source; keys taken after every earlier step's, so tests find these rows by their
// texts.
#include <QString>

namespace ora {
class Session;
}

namespace erpdb::demo {

// The new client's entity code.
int createCabecalhoDemo(ora::Session& session, const QString& hostUser);

}  // namespace erpdb::demo
