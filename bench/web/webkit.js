// The page in WebKitGTK's MiniBrowser, driven over plain WebDriver HTTP by WebKitWebDriver, under
// a virtual X server of its own. Only what the bench needs: a session, a navigation, and a script
// run in the page whose promise the driver waits for.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');

const driverBinary = '/usr/bin/WebKitWebDriver';
const browserBinary = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function call(base, method, path, body) {
  const response = await fetch(base + path, {
    method, headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) throw new Error(`WebKitWebDriver ${path}: ${JSON.stringify(answer.value)}`);
  return answer.value;
}

// Why WebKit cannot be measured here, or '' when it can.
function missing() {
  for (const file of [driverBinary, browserBinary, '/usr/bin/xvfb-run']) {
    if (!fs.existsSync(file)) return `${file} is not installed (scripts/setup.sh --web)`;
  }
  return '';
}

// Starts the driver under its own X server; the session's browser starts on the first page.
async function launchWebKit() {
  const port = await freePort();
  const driver = spawn('xvfb-run', ['-a', driverBinary, `--port=${port}`],
    { stdio: 'ignore', detached: true });
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    try {
      await call(base, 'GET', '/status');
      break;
    } catch (error) {
      if (tries > 100) throw new Error(`WebKitWebDriver did not start: ${error.message}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const stop = () => { try { process.kill(-driver.pid); } catch (error) { /* gone already */ } };
  return {
    // A fresh browser, the page's storage and caches its own.
    async newSession() {
      const session = await call(base, 'POST', '/session', {
        capabilities: { alwaysMatch: {
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: browserBinary, args: ['--automation'] },
        } },
      });
      const at = `/session/${session.sessionId}`;
      return {
        goto: (url) => call(base, 'POST', `${at}/url`, { url }),
        // Runs fn(arg) in the page and returns what its promise resolves to.
        evaluate: (fn, arg) => call(base, 'POST', `${at}/execute/async`, {
          script: `const done = arguments[arguments.length - 1];
            Promise.resolve((${fn})(arguments[0])).then(done, (e) => done({ benchError: String(e) }));`,
          args: [arg === undefined ? null : arg],
        }).then((value) => {
          if (value && value.benchError) throw new Error(value.benchError);
          return value;
        }),
        async waitFor(fn, arg, timeoutMs = 60000) {
          const start = Date.now();
          while (!(await this.evaluate(fn, arg))) {
            if (Date.now() - start > timeoutMs) throw new Error(`WebKit: timed out waiting for ${fn}`);
            await new Promise((r) => setTimeout(r, 20));
          }
        },
        close: () => call(base, 'DELETE', at).catch(() => {}),
      };
    },
    stop,
  };
}

module.exports = { launchWebKit, missing };
