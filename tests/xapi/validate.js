// Validates every statement of a JSON array file with the xAPI validator: prints each statement
// the validator faults with what it says, and ends with status 1 when there is one.
'use strict';
const fs = require('fs');
const validate = require('xapi-validation').default;

const file = process.argv[2];
const statements = JSON.parse(fs.readFileSync(file, 'utf8'));
let faulted = 0;
// The validator answers the faults it finds (an empty list for a good statement).
statements.forEach((statement, i) => {
  const warnings = validate(statement);
  if (warnings.length === 0) return;
  faulted += 1;
  if (faulted <= 5) {
    const said = warnings.map((w) => `${w.name} at ${w.path.join('.')}`).join(', ');
    console.error(`statement ${i + 1} (${statement.id}): ${said}`);
  }
});
console.log(`${statements.length} statements, ${faulted} faulted`);
process.exit(faulted > 0 || statements.length === 0 ? 1 : 0);
