#pragma once

#include <string>
#include <vector>

namespace synth {

// The `synth` command line; returns the process exit code.
//   synth song --bpm 120 --seconds 30 --seed 3 --out DIR --name NAME [--format mp3|ogg|wav]
//   synth sfx --name confirmMenu --kind chime --out DIR [--format wav|mp3|ogg]
//   synth loop --bpm 100 --seconds 16 --out FILE
int runCli(const std::vector<std::string>& args);

}  // namespace synth
