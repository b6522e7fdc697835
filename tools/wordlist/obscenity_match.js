// Prints each word read from standard input (one a line) that the obscenity package's English
// data set matches, with its recommended transformers. Called by make_words.py:
//   node tools/wordlist/obscenity_match.js NODE_MODULES_DIR < words
"use strict";
const path = require("path");
const fs = require("fs");

const obscenity = require(path.join(process.argv[2], "obscenity"));
const matcher = new obscenity.RegExpMatcher({
    ...obscenity.englishDataset.build(),
    ...obscenity.englishRecommendedTransformers,
});
const words = fs.readFileSync(0, "utf8").split("\n").filter((w) => w.length > 0);
const matched = words.filter((w) => matcher.hasMatch(w));
process.stdout.write(matched.map((w) => w + "\n").join(""));
