/// The measurements. Each prepares its own late game and prints its lines of the report.
#pragma once

namespace fc::benchmark {

void MeasureLaunch();
void MeasureLogic();
void MeasureDrawing();
void MeasureIdling();
void MeasureMemory();

}  // namespace fc::benchmark
