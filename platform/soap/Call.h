#pragma once
// One operation call: the proxy writes the parameters in order (Arg), then Invoke posts the
// envelope with its SOAPAction, turns a SOAP fault into ESOAPFault, an HTTP status outside 2xx
// that carries no fault into ESOAPHTTPError, any other failure into ESOAPError, and reads the
// result element (none when it is missing or nil).
//
// The answer must be the binding's: a SOAP 1.1 envelope, its body holding this operation's
// response element in the port type's namespace (or a fault), nothing after the envelope. The
// contract's members inside the result are matched by local name.
#include "platform/net/HttpClient.h"
#include "platform/soap/Errors.h"
#include "platform/soap/Serializer.h"

#include <chrono>
#include <functional>

namespace soap {

// Where and how a port type is reached; the headers may carry credentials (never logged).
struct Endpoint {
    QString url;
    net::Headers headers;
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds timeout{60000};
    QString caFile;
    ReadLimits limits;
    // Replaces HTTP when set (tests, benchmarks): gets the request and its SOAPAction and
    // returns the response body as a 200 answer would carry it.
    std::function<QByteArray(const QByteArray& request, const QString& soapAction)> transport;
};

inline Endpoint MakeEndpoint(QString url, net::Headers headers = {}) {
    Endpoint e;
    e.url = std::move(url);
    e.headers = std::move(headers);
    return e;
}

class Call {
public:
    Call(const InterfaceInfo& port, const OperationInfo& op, const Endpoint* endpoint);

    template <class V>
    Call& Arg(const V& value) {
        detail::WriteValue(w_, NextSlot(), value);
        return *this;
    }
    Call& Arg(const TRemotable* value) {
        detail::Put(w_, NextSlot(), value);
        return *this;
    }
    // A nillable decimal or date given as a pointer: null travels as nil.
    template <class V>
    Call& Arg(const V* value) {
        const Slot s = NextSlot();
        if (value) detail::WriteValue(w_, s, *value); else detail::PutNil(w_, s);
        return *this;
    }

    // The request as it would be sent (ends the message; no further Arg).
    const QByteArray& RequestXml();
    QString SoapAction() const;

    template <class T>
    std::unique_ptr<T> Invoke() {
        std::unique_ptr<T> result;
        Exchange([&](Reader& r, const Slot& s) { detail::ReadItem(r, s, result); });
        return result;
    }
    // A simple result (rpc services); the default value when it is missing.
    template <class V>
    V InvokeValue() {
        V result{};
        Exchange([&](Reader& r, const Slot& s) { detail::ReadItem(r, s, result); });
        return result;
    }

private:
    struct Answer {
        long status = 200;
        QByteArray body;
    };
    template <class F>
    void Exchange(F&& readResult) {
        const Answer answer = Post();
        ReadResponse(answer, [](void* f, Reader& r, const Slot& s) { (*static_cast<F*>(f))(r, s); }, &readResult);
    }
    Slot NextSlot();
    Answer Post();
    void ReadResponse(const Answer& answer, void (*read)(void*, Reader&, const Slot&), void* context);
    // Reads the envelope; with read null the result is not taken (an answer with an error status).
    void ReadEnvelope(const QByteArray& body, void (*read)(void*, Reader&, const Slot&), void* context);
    [[noreturn]] void ThrowHttpError(const Answer& answer) const;

    const InterfaceInfo& port_;
    const OperationInfo& op_;
    const Endpoint* endpoint_;
    Writer w_;
    int next_ = 0;
    QByteArray request_;
};

}  // namespace soap
