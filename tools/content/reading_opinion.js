// Prints a second opinion on character readings, from the pinyin-pro
// package installed in the sources folder, for the content builder to
// compare with its own tables.
//
//   node reading_opinion.js SOURCES < characters
//
// Reads characters (UTF-8) on standard input and prints one line per
// character: the character, its most common reading, then every reading,
// tab-separated, readings tone-marked and the last field space-separated.
'use strict';

const fs = require('fs');
const path = require('path');

function loadPinyinPro(sources) {
  // Installed packages sit under node_modules/; the tests' tiny sources hold
  // them directly.
  for (const folder of [path.join(sources, 'node_modules', 'pinyin-pro'), path.join(sources, 'pinyin-pro')]) {
    if (fs.existsSync(folder)) return require(path.resolve(folder));
  }
  throw new Error(`pinyin-pro is not installed in ${sources} (run scripts/deps)`);
}

function main() {
  const sources = process.argv[2];
  if (!sources) throw new Error('usage: node reading_opinion.js SOURCES < characters');
  const { pinyin } = loadPinyinPro(sources);
  const characters = Array.from(fs.readFileSync(0, 'utf8')).filter((c) => /\p{Script=Han}/u.test(c));
  const lines = characters.map((c) => [c, pinyin(c), pinyin(c, { multiple: true })].join('\t'));
  process.stdout.write(lines.join('\n') + '\n');
}

try {
  main();
} catch (error) {
  process.stderr.write(`reading_opinion.js: ${error.message}\n`);
  process.exit(1);
}
