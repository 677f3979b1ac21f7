// One WebKitGTK WebDriver on a port of its own, spoken to over its HTTP interface, whose browsers
// keep their data (home, XDG folders) in a folder of the caller's.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// One WebKitWebDriver on a port of its own, whose browsers keep their data in the folder given.
class Driver {
  static async start(folder) {
    const env = { ...process.env, HOME: path.join(folder, 'home'), XDG_DATA_HOME: path.join(folder, 'data'),
      XDG_CACHE_HOME: path.join(folder, 'cache'), XDG_CONFIG_HOME: path.join(folder, 'config') };
    for (const dir of [env.HOME, env.XDG_DATA_HOME, env.XDG_CACHE_HOME, env.XDG_CONFIG_HOME]) {
      fs.mkdirSync(dir, { recursive: true });
    }
    for (let attempt = 0; ; ++attempt) {
      const port = await freePort();
      const child = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
      let said = '';
      child.stderr.on('data', (chunk) => { said += chunk; });
      let ended = false;
      // A journey that ends without closing its browsers leaves no driver behind.
      const stop = () => child.kill();
      process.on('exit', stop);
      child.on('exit', () => { ended = true; process.off('exit', stop); });
      const driver = new Driver(`http://127.0.0.1:${port}`, child);
      for (let i = 0; i < 200 && !ended; ++i) {
        try {
          const status = await driver.command('GET', '/status');
          if (status.ready) return driver;
        } catch (error) {
          await sleep(50);
        }
      }
      child.kill();
      // Another program may have taken the port between the probe and the driver.
      if (attempt >= 2) throw new Error(`WebKitWebDriver did not start: ${said}`);
    }
  }

  constructor(base, child) {
    this.base = base;
    this.child = child;
  }

  async command(method, where, body) {
    const response = await fetch(this.base + where, {
      method, headers: { 'content-type': 'application/json; charset=utf-8' },
      body: method === 'POST' ? JSON.stringify(body === undefined ? {} : body) : undefined,
    });
    const answer = await response.json();
    if (!response.ok) {
      const v = answer.value || {};
      throw new Error(`WebDriver ${method} ${where}: ${v.error}: ${v.message}`);
    }
    return answer.value;
  }

  stop() { this.child.kill(); }
}

module.exports = { Driver };
