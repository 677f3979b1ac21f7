// A record store for the tests: the xapi-statements service with its statements held in memory
// (no database), its files in a folder of the test's own, listening on 127.0.0.1 only, at the port
// given. It prints "ready" when it listens.
'use strict';
const http = require('http');
const path = require('path');

const [port, folder] = process.argv.slice(2);
Object.assign(process.env, {
  EXPRESS_PORT: port,
  EXPRESS_MORGAN_DIRECTORY: path.join(folder, 'access'),
  FS_LOCAL_STORAGE_DIR: path.join(folder, 'storage'),
  LL_CLIENT_INFO_ENDPOINT: `http://127.0.0.1:${port}/auth`,
  MODELS_REPO: 'memory',
  STORAGE_REPO: 'local',
  AUTH_REPO: 'test',
  EVENTS_REPO: 'test',
  SERVICE_AWAIT_UPDATES: 'true',
  WINSTON_CONSOLE_LEVEL: 'warn',
});
process.chdir(folder);
// The service listens on every interface; the tests' store listens on the loopback alone.
const listen = http.Server.prototype.listen;
http.Server.prototype.listen = function (onPort, ...rest) {
  const done = rest.find((a) => typeof a === 'function');
  return listen.call(this, onPort, '127.0.0.1', () => {
    console.log('ready');
    if (done) done();
  });
};
require('xapi-statements/dist/server');
