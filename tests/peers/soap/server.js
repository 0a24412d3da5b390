// Local SOAP server for tests: serves a WSDL with the npm "soap" package on 127.0.0.1,
// records every call (SOAPAction, operation, arguments as parsed from the WSDL) and answers
// from fixtures.
//
//   node server.js --wsdl <file> [--fixtures <json>] [--port <n>] [--path /Service.svc]
//
// Prints "listening <port>" once ready. Control, outside the service path:
//   GET  /__calls          the calls recorded so far (JSON array)
//   POST /__reset          forgets the calls
//   POST /__fixtures       merges {"Operation": answer} into the fixtures
//   any  /__status/<code>  answers that HTTP status with a plain-text body
// An answer is the response object ({"<Operation>Result": {...}}), or {"fault": {...}} for a
// SOAP fault. Operations without a fixture answer {"<Operation>Result": {"Status": true}}.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const soap = require('soap');

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const wsdlPath = path.resolve(arg('--wsdl'));
const servicePath = arg('--path', '/Service.svc');
const port = Number(arg('--port', '0'));
let fixtures = {};
const fixturesPath = arg('--fixtures');
if (fixturesPath) fixtures = JSON.parse(fs.readFileSync(fixturesPath, 'utf8'));
const calls = [];

function readBody(req) {
  return new Promise((resolve) => {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
  });
}

// Non-service paths land here (the soap package hands them over).
async function control(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  const body = await readBody(req);
  if (url.pathname === '/__calls') {
    res.writeHead(200, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify(calls));
  } else if (url.pathname === '/__reset') {
    calls.length = 0;
    res.writeHead(204).end();
  } else if (url.pathname === '/__fixtures') {
    Object.assign(fixtures, JSON.parse(body || '{}'));
    res.writeHead(204).end();
  } else if (url.pathname.startsWith('/__status/')) {
    res.writeHead(Number(url.pathname.slice('/__status/'.length)), { 'Content-Type': 'text/plain' });
    res.end('status from the test peer');
  } else {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
  }
}

function handler(operation) {
  return function (args, callback, headers, req) {
    calls.push({
      operation,
      soapAction: (req && req.headers && req.headers.soapaction) || '',
      args: args === undefined ? null : args,
    });
    const answer = fixtures[operation];
    if (answer && answer.fault) throw { Fault: answer.fault };
    return answer || { [operation + 'Result']: { Status: true } };
  };
}

const xml = fs.readFileSync(wsdlPath, 'utf8');
const server = http.createServer(control);
// Handlers for any operation name the WSDL declares.
const portHandlers = new Proxy({}, { get: (_, op) => (typeof op === 'string' ? handler(op) : undefined) });
const services = new Proxy({}, { get: () => new Proxy({}, { get: () => portHandlers }) });

server.listen(port, '127.0.0.1', () => {
  // Ready once the WSDL and its schemas are loaded (the service path answers only then).
  const callback = (err) => {
    if (err) {
      process.stderr.write(`soap peer: ${err.stack || err}\n`);
      process.exit(1);
    }
    process.stdout.write(`listening ${server.address().port}\n`);
  };
  const soapServer = soap.listen(server, { path: servicePath, services, xml, uri: wsdlPath, callback });
  soapServer.log = () => {};
});

process.on('SIGTERM', () => server.close(() => process.exit(0)));
