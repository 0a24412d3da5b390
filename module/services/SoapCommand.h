#pragma once
// erp-host soap PORTTYPE OPERATION --endpoint URL [--args FILE.json]   (the module's command table)
//
// Calls one operation of any port type registered with the SOAP runtime (the smaller services,
// the loads and the fiscal clients): the request is built from the JSON object of FILE.json
// (parameter name -> value; contracts as objects by member name, lists as arrays, nil as null;
// a parameter left out travels empty) by the descriptions, and the result and the rpc out
// parameters are printed as JSON by the same descriptions.
//
// Credential parameters (user names, passwords, tokens) never come from the command line or the
// file: from the setting "SoapCredentials/<PORTTYPE>.<parameter>", else one line each from
// standard input, in the operation's order. No request or response body is printed.
// Exit status 0 on an answer, 1 on a failure of the call (fault, transport, unreadable answer),
// 2 on bad usage or bad arguments.
#include <QStringList>

#include <iosfwd>
#include <istream>

// `args` may start with the subcommand name ("soap").
int runSoapCommand(const QStringList& args, std::ostream& out, std::ostream& err);
// The same with the standard input given (tests).
int runSoapCommand(const QStringList& args, std::ostream& out, std::ostream& err, std::istream& in);

namespace services {
// Whether a parameter carries a credential (compared without case: senha, password, login,
// usuario, username, seacaut, token).
bool IsCredentialParameter(const char* name);
}  // namespace services
