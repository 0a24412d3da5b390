#include "platform/soap/Call.h"

#include "platform/soap/Registry.h"

namespace soap {

namespace {

// A fault element's parts, SOAP 1.1 (faultcode, faultstring, detail) or 1.2 (Code/Value,
// Reason/Text, Detail).
[[noreturn]] void ThrowFault(Reader& r) {
    QString code, string, detail;
    while (r.NextChild()) {
        const QStringView n = r.Name();
        if (n == QLatin1String("faultcode")) {
            code = r.ReadText().trimmed();
        } else if (n == QLatin1String("faultstring")) {
            string = r.ReadText();
        } else if (n == QLatin1String("detail") || n == QLatin1String("Detail")) {
            detail = r.ReadInnerXml();
        } else if (n == QLatin1String("Code") || n == QLatin1String("Reason")) {
            const bool isCode = n == QLatin1String("Code");
            while (r.NextChild()) {
                if (isCode && r.Name() == QLatin1String("Value") && code.isEmpty()) code = r.ReadText().trimmed();
                else if (!isCode && r.Name() == QLatin1String("Text") && string.isEmpty()) string = r.ReadText();
                else r.Skip();
            }
        } else {
            r.Skip();
        }
    }
    throw ESOAPFault(code, string, detail);
}

}  // namespace

Call::Call(const InterfaceInfo& port, const OperationInfo& op, const Endpoint* endpoint)
    : port_(port), op_(op), endpoint_(endpoint), w_(port.use) {
    w_.Start(kSoapEnvNs, "Envelope");
    w_.Declare(kXsiNs);
    if (port.use == Use::Encoded) {
        w_.Declare(kXsdNs);
        w_.Declare(kSoapEncNs);
        w_.Attribute(kSoapEnvNs, "encodingStyle", kSoapEncNs);
    }
    w_.Start(kSoapEnvNs, "Body");
    w_.Start(port.ns, op.name);
}

Slot Call::NextSlot() {
    if (next_ >= op_.paramCount)
        throw ESOAPError(QStringLiteral("Too many arguments for %1").arg(QString::fromUtf8(op_.name)));
    const ParamInfo& p = op_.params[next_++];
    const bool literal = port_.use == Use::Literal;
    return Slot{literal ? port_.ns : nullptr, p.name, p.flags, p.object, p.enumeration, p.itemName,
                literal ? p.ns : nullptr, p.xsdType};
}

const QByteArray& Call::RequestXml() {
    if (request_.isEmpty()) {
        if (next_ != op_.paramCount)
            throw ESOAPError(QStringLiteral("%1 takes %2 arguments, %3 given").arg(QString::fromUtf8(op_.name)).arg(op_.paramCount).arg(next_));
        w_.End();
        w_.End();
        w_.End();
        request_ = w_.Take();
    }
    return request_;
}

QString Call::SoapAction() const { return InvokeRegistry::SoapAction(port_, op_); }

QByteArray Call::Post() {
    if (endpoint_ && endpoint_->transport) return endpoint_->transport(RequestXml(), SoapAction());
    if (!endpoint_ || endpoint_->url.isEmpty())
        throw ESOAPError(QStringLiteral("No address for %1").arg(QString::fromUtf8(port_.name)));
    net::HttpRequest rq;
    rq.method = "POST";
    rq.url = endpoint_->url;
    rq.body = RequestXml();
    rq.headers = endpoint_->headers;
    rq.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
    rq.headers.append(qMakePair(QByteArray("SOAPAction"), '"' + SoapAction().toUtf8() + '"'));
    rq.connectTimeout = endpoint_->connectTimeout;
    rq.timeout = endpoint_->timeout;
    rq.caFile = endpoint_->caFile;
    rq.maxResponseBytes = endpoint_->limits.maxBytes;
    net::HttpResponse response;
    try {
        response = net::HttpClient().Send(rq);
    } catch (const net::EHttpError& e) {
        throw ESOAPError(e.Message());
    }
    const bool xml = response.body.trimmed().startsWith('<');
    if (response.status == 200 || (response.status == 500 && xml)) return response.body;
    throw ESOAPHTTPError(response.status, QStringLiteral("%1: HTTP status %2 from %3")
                                              .arg(QString::fromUtf8(op_.name))
                                              .arg(response.status)
                                              .arg(net::RedactUrl(endpoint_->url)));
}

void Call::ReadResponse(const QByteArray& body, void (*read)(void*, Reader&, const Slot&), void* context) {
    Reader r(body, endpoint_ ? endpoint_->limits : ReadLimits{});
    if (!r.ToRoot() || r.Name() != QLatin1String("Envelope")) r.Fail(QStringLiteral("not a SOAP envelope"));
    bool bodySeen = false;
    while (r.NextChild()) {
        if (r.Name() != QLatin1String("Body")) {
            r.Skip();
            continue;
        }
        bodySeen = true;
        bool answered = false;
        while (r.NextChild()) {
            if (answered) {
                r.Skip();
                continue;
            }
            answered = true;
            if (r.Name() == QLatin1String("Fault")) ThrowFault(r);
            // The response element; its result child by local name, wherever it stands.
            const ParamInfo& res = op_.result;
            const Slot slot{nullptr, op_.returnName, op_.flags, res.object, res.enumeration, res.itemName, res.ns, res.xsdType};
            bool taken = false;
            while (r.NextChild()) {
                if (!taken && op_.returnName && SameName(r.Name(), op_.returnName)) {
                    read(context, r, slot);
                    taken = true;
                } else {
                    r.Skip();
                }
            }
        }
    }
    if (!bodySeen) r.Fail(QStringLiteral("SOAP envelope without body"));
}

}  // namespace soap
